<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlignMenu</name>
    <message>
        <source>&amp;Left edges</source>
        <translation>&amp;Linke Kanten</translation>
    </message>
    <message>
        <source>&amp;Right edges</source>
        <translation>&amp;Rechte Kanten</translation>
    </message>
    <message>
        <source>&amp;Top edges</source>
        <translation>&amp;Obere Kanten</translation>
    </message>
    <message>
        <source>&amp;Bottom edges</source>
        <translation>&amp;Untere Kanten</translation>
    </message>
    <message>
        <source>Centre &amp;horizontally</source>
        <translation>&amp;Waagerecht zentrieren</translation>
    </message>
    <message>
        <source>Centre &amp;vertically</source>
        <translation>&amp;Senkrecht zentrieren</translation>
    </message>
    <message>
        <source>Same &amp;width</source>
        <translation>Gleiche &amp;Breite</translation>
    </message>
    <message>
        <source>Same h&amp;eight</source>
        <translation>Gleiche &amp;Höhe</translation>
    </message>
    <message>
        <source>Same &amp;size</source>
        <translation>Gleiche &amp;Größe</translation>
    </message>
    <message>
        <source>Space &amp;across</source>
        <translation>Waagerecht &amp;verteilen</translation>
    </message>
    <message>
        <source>Space &amp;down</source>
        <translation>Senkrecht v&amp;erteilen</translation>
    </message>
    <message>
        <source>Size to te&amp;xt</source>
        <translation>An den &amp;Text anpassen</translation>
    </message>
    <message>
        <source>Centre in &amp;form</source>
        <translation>Im &amp;Formular zentrieren</translation>
    </message>
</context>
<context>
    <name>BackgroundImage</name>
    <message>
        <source>there is no such file</source>
        <translation>eine solche Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is no file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is no drawing this program can read</source>
        <translation>es ist keine Zeichnung, die dieses Programm lesen kann</translation>
    </message>
    <message>
        <source>the drawing has no size</source>
        <translation>die Zeichnung hat keine Größe</translation>
    </message>
    <message>
        <source>the drawing is larger than %1 pixels on a side</source>
        <translation>die Zeichnung ist auf einer Seite größer als %1 Pixel</translation>
    </message>
    <message>
        <source>it is no PNG, JPEG or SVG picture</source>
        <translation>es ist kein PNG-, JPEG- oder SVG-Bild</translation>
    </message>
    <message>
        <source>it is a picture of the kind %1, not PNG, JPEG or SVG</source>
        <translation>es ist ein Bild der Art %1, nicht PNG, JPEG oder SVG</translation>
    </message>
    <message>
        <source>The picture %1 cannot be shown: %2</source>
        <translation>Das Bild %1 kann nicht gezeigt werden: %2</translation>
    </message>
</context>
<context>
    <name>BackgroundPictureDialog</name>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg *.svgz);;All files (*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.svg *.svgz);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Background Picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;No picture</source>
        <translation>&amp;Kein Bild</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Bild:</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Maßstab:</translation>
    </message>
    <message>
        <source>&amp;Transparency:</source>
        <translation>&amp;Transparenz:</translation>
    </message>
    <message>
        <source>The picture lies behind the items at the form&apos;s top left corner. It is kept with your settings for this mask&apos;s file, never in the file, and neither the test run nor an exported picture shows it.</source>
        <translation>Das Bild liegt hinter den Elementen an der linken oberen Ecke des Formulars. Es wird mit Ihren Einstellungen für die Datei dieser Maske gespeichert, nie in der Datei, und weder der Testlauf noch ein exportiertes Bild zeigt es.</translation>
    </message>
</context>
<context>
    <name>BackgroundPictures</name>
    <message>
        <source>%1. The mask is shown without it</source>
        <translation>%1. Die Maske wird ohne das Bild gezeigt</translation>
    </message>
</context>
<context>
    <name>CheckMaskWindow</name>
    <message>
        <source>Field %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>Frame &quot;%1&quot;</source>
        <translation>Rahmen „%1“</translation>
    </message>
    <message>
        <source>Label &quot;%1&quot;</source>
        <translation>Beschriftung „%1“</translation>
    </message>
    <message>
        <source>Check mask</source>
        <translation>Maske prüfen</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>What is wrong</source>
        <translation>Was nicht stimmt</translation>
    </message>
    <message>
        <source>Findings of the check</source>
        <translation>Ergebnisse der Prüfung</translation>
    </message>
    <message>
        <source>The check found nothing wrong.</source>
        <translation>Die Prüfung hat nichts gefunden.</translation>
    </message>
    <message>
        <source>Order by &amp;position</source>
        <translation>Nach &amp;Position ordnen</translation>
    </message>
    <message>
        <source>Sets the file&apos;s order, which the Tab key follows, as the mask reads</source>
        <translation>Setzt die Reihenfolge der Datei, der die Tab-Taste folgt, so, wie sich die Maske liest</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>field</source>
        <comment>in a step&apos;s name: Move field</comment>
        <translation>Feld</translation>
    </message>
    <message>
        <source>frame</source>
        <comment>in a step&apos;s name: Move frame</comment>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>label</source>
        <comment>in a step&apos;s name: Move label</comment>
        <translation>Beschriftung</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <comment>in a step&apos;s name: Move 3 items</comment>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Dupl&amp;icate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>Add a &amp;label</source>
        <translation>&amp;Beschriftung hinzufügen</translation>
    </message>
    <message>
        <source>Add a &amp;field</source>
        <translation>&amp;Feld hinzufügen</translation>
    </message>
    <message>
        <source>Add a f&amp;rame</source>
        <translation>Ra&amp;hmen hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Set &amp;order</source>
        <translation>Reihenf&amp;olge festlegen</translation>
    </message>
    <message>
        <source>Ali&amp;gn</source>
        <translation>Ausr&amp;ichten</translation>
    </message>
    <message>
        <source>Order &amp;by position</source>
        <translation>Nach &amp;Position ordnen</translation>
    </message>
    <message>
        <source>Select frame co&amp;ntents</source>
        <translation>Rahme&amp;ninhalt auswählen</translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>%1 %2</source>
        <comment>Undo or Redo and the step it takes: &amp;Undo Move label</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Undo or Redo and the step it takes: Undo Move label</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>EditorCommands</name>
    <message>
        <source>Align left edges</source>
        <translation>Linke Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align right edges</source>
        <translation>Rechte Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align top edges</source>
        <translation>Obere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align bottom edges</source>
        <translation>Untere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation>Waagerecht zentrieren</translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation>Senkrecht zentrieren</translation>
    </message>
    <message>
        <source>Same width</source>
        <translation>Gleiche Breite</translation>
    </message>
    <message>
        <source>Same height</source>
        <translation>Gleiche Höhe</translation>
    </message>
    <message>
        <source>Same size</source>
        <translation>Gleiche Größe</translation>
    </message>
    <message>
        <source>Space across</source>
        <translation>Waagerecht verteilen</translation>
    </message>
    <message>
        <source>Space down</source>
        <translation>Senkrecht verteilen</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Disk write error</source>
        <translation>Schreibfehler auf dem Datenträger</translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation>Lesefehler auf dem Datenträger</translation>
    </message>
    <message>
        <source>The path leads round in a circle of symbolic links</source>
        <translation>Der Pfad führt im Kreis durch symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>The file exists</source>
        <translation>Die Datei gibt es bereits</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ein-/Ausgabefehler %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the file-type registration</source>
        <translation>Der Ordner %1 für die Registrierung des Dateityps kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot write %1 for the file-type registration: %2</source>
        <translation>%1 für die Registrierung des Dateityps kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot remove %1 of the file-type registration: %2</source>
        <translation>%1 der Registrierung des Dateityps kann nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Import dialog...</source>
        <translation>Dialog &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Export &amp;picture...</source>
        <translation>Bild e&amp;xportieren...</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>&amp;User&apos;s guide</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
</context>
<context>
    <name>KVFEdit</name>
    <message>
        <source>%1: no line of this file is a mask&apos;s header (a line with DIALOG)</source>
        <translation>%1: Keine Zeile dieser Datei ist die Kopfzeile einer Maske (eine Zeile mit DIALOG)</translation>
    </message>
    <message>
        <source>kvfedit: 1 existing file was left as it was: --force replaces them</source>
        <translation>kvfedit: 1 vorhandene Datei blieb, wie sie war: --force ersetzt vorhandene Dateien</translation>
    </message>
    <message numerus="yes">
        <source>kvfedit: %n existing files were left as they were: --force replaces them</source>
        <translation>
            <numerusform>kvfedit: %n vorhandene Datei blieb, wie sie war: --force ersetzt vorhandene Dateien</numerusform>
            <numerusform>kvfedit: %n vorhandene Dateien blieben, wie sie waren: --force ersetzt vorhandene Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Usage: kvfedit [FILE]
       kvfedit --check [--strict] FILE...
       kvfedit --convert IN OUT
       kvfedit --import RCFILE [--include DIR]... [DIALOGNAME] OUT
       kvfedit --import RCFILE [--include DIR]... --all [--force] OUTDIR
       kvfedit --render FILE OUT.png|OUT.svg [--scale N]
       kvfedit --version
       kvfedit --help

Without an option the editor starts, with the layout file FILE when one is given; the
first argument is that file whatever its name, and further arguments are ignored.
  --check [--strict] FILE...
                    read each file as Open does; each that fails is reported as
                    &quot;FILE:LINE: message&quot; on standard error; each line that a mask
                    cannot keep as it stands, and each finding of the check of the
                    mask (View, Check mask), as a warning; exit status 1 when any
                    failed, or with --strict when the check found anything, a
                    warning says a value or a line is not kept, or a file holds
                    no mask header
  --convert IN OUT  read IN as Open does and write it to OUT as Save As does (no .BAK copy);
                    on an error the message goes to standard error, exit status 1
  --import RCFILE [DIALOGNAME] OUT
                    make the named dialog of a resource script (the only one, when no
                    name is given) a mask and write it to OUT as Save As does; the
                    summary of what it took and left out goes to standard error, each
                    warning as &quot;FILE:LINE: message&quot;; exit status 2 when the script or
                    the dialog cannot be read, 1 when OUT cannot be written (OUT is
                    never the script or a file it includes, by any path)
    --all OUTDIR    instead: every dialog as a mask in OUTDIR, named after the whole
                    dialog name (characters a file name cannot hold as _, one file for
                    each dialog; the summary names the dialog where the file&apos;s name
                    differs); a file that exists is left as it is and not written
                    (exit status 1), a symbolic link is never written through
    --force         with --all: replace the regular files that exist (no .BAK copy)
    --include DIR   look for included files in DIR after the script&apos;s folder (repeatable)
  --render FILE OUT [--scale N]
                    read FILE as Open does and draw the mask as the test run shows it
                    (View, Test mask) into OUT: a PNG picture of the form&apos;s size times N
                    (default 1, at most 8), or an SVG drawing when OUT ends in .svg;
                    needs no display; on an error exit status 1
  --version         print the program&apos;s version
  --help            print this text
</source>
        <translation>Aufruf: kvfedit [FILE]
        kvfedit --check [--strict] FILE...
        kvfedit --convert IN OUT
        kvfedit --import RCFILE [--include DIR]... [DIALOGNAME] OUT
        kvfedit --import RCFILE [--include DIR]... --all [--force] OUTDIR
        kvfedit --render FILE OUT.png|OUT.svg [--scale N]
        kvfedit --version
        kvfedit --help

Ohne Option startet der Editor, mit der Layoutdatei FILE, wenn eine angegeben ist; das
erste Argument ist diese Datei, wie auch immer sie heißt, weitere Argumente werden
übergangen.
  --check [--strict] FILE...
                    liest jede Datei wie Öffnen; jede, die scheitert, wird als
                    &quot;FILE:LINE: Meldung&quot; auf der Standardfehlerausgabe gemeldet;
                    jede Zeile, die eine Maske nicht so behalten kann, wie sie
                    steht, und jeder Befund der Prüfung der Maske (Ansicht, Maske
                    prüfen) als Warnung; Rückgabewert 1, wenn eine scheiterte,
                    oder mit --strict, wenn die Prüfung etwas fand, eine Warnung
                    sagt, dass ein Wert oder eine Zeile nicht behalten wird, oder
                    eine Datei keine Kopfzeile einer Maske hat
  --convert IN OUT  liest IN wie Öffnen und schreibt es nach OUT wie Speichern
                    unter (ohne .BAK-Kopie); bei einem Fehler geht die Meldung auf
                    die Standardfehlerausgabe, Rückgabewert 1
  --import RCFILE [DIALOGNAME] OUT
                    macht den genannten Dialog eines Ressourcenskripts (den
                    einzigen, wenn kein Name angegeben ist) zu einer Maske und
                    schreibt sie nach OUT wie Speichern unter; die Zusammenfassung
                    dessen, was übernommen und weggelassen wurde, geht auf die
                    Standardfehlerausgabe, jede Warnung als &quot;FILE:LINE: Meldung&quot;;
                    Rückgabewert 2, wenn das Skript oder der Dialog nicht gelesen
                    werden kann, 1, wenn OUT nicht geschrieben werden kann (OUT ist
                    nie das Skript oder eine Datei, die es einbindet, über welchen
                    Pfad auch immer)
    --all OUTDIR    stattdessen jeden Dialog als Maske in OUTDIR, benannt nach dem
                    ganzen Namen des Dialogs (Zeichen, die ein Dateiname nicht
                    enthalten kann, als _, eine Datei für jeden Dialog; die
                    Zusammenfassung nennt den Dialog, wo der Name der Datei
                    abweicht); eine vorhandene Datei bleibt, wie sie ist, und wird
                    nicht geschrieben (Rückgabewert 1), durch eine symbolische
                    Verknüpfung wird nie geschrieben
    --force         mit --all: die vorhandenen regulären Dateien ersetzen (ohne
                    .BAK-Kopie)
    --include DIR   eingebundene Dateien nach dem Ordner des Skripts auch in DIR
                    suchen (mehrfach möglich)
  --render FILE OUT [--scale N]
                    liest FILE wie Öffnen und zeichnet die Maske, wie der Testlauf
                    sie zeigt (Ansicht, Maske testen), nach OUT: ein PNG-Bild in
                    der Größe des Formulars mal N (vorgegeben 1, höchstens 8) oder
                    eine SVG-Zeichnung, wenn OUT auf .svg endet; braucht keine
                    Anzeige; bei einem Fehler Rückgabewert 1
  --version         gibt die Version des Programms aus
  --help            gibt diesen Text aus
</translation>
    </message>
</context>
<context>
    <name>MaskCheck</name>
    <message>
        <source>The field %1</source>
        <translation>Das Feld %1</translation>
    </message>
    <message>
        <source>The frame &quot;%1&quot;</source>
        <translation>Der Rahmen „%1“</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot;</source>
        <translation>Die Beschriftung „%1“</translation>
    </message>
    <message>
        <source>the field %1</source>
        <comment>after of, before, under</comment>
        <translation>dem Feld %1</translation>
    </message>
    <message>
        <source>the frame &quot;%1&quot;</source>
        <comment>after of, before, under</comment>
        <translation>dem Rahmen „%1“</translation>
    </message>
    <message>
        <source>the label &quot;%1&quot;</source>
        <comment>after of, before, under</comment>
        <translation>der Beschriftung „%1“</translation>
    </message>
    <message>
        <source>Another field before it is named %1 too: the program that fills the mask cannot tell them apart.</source>
        <translation>Ein Feld davor heißt ebenfalls %1: Das Programm, das die Maske ausfüllt, kann die beiden nicht unterscheiden.</translation>
    </message>
    <message>
        <source>No label stands right before %1 in the file&apos;s order: no access key reaches it, and a screen reader gives it no name.</source>
        <translation>In der Reihenfolge der Datei steht direkt vor %1 keine Beschriftung: Keine Zugriffstaste führt dorthin, und ein Bildschirmleser nennt keinen Namen dafür.</translation>
    </message>
    <message>
        <source>The access key %1 of %2 is the key of %3 too.</source>
        <translation>Die Zugriffstaste %1 von %2 ist auch die von %3.</translation>
    </message>
    <message>
        <source>The access key %1 of %2 leads to no field: the next item in the file&apos;s order is not a field.</source>
        <translation>Die Zugriffstaste %1 von %2 führt zu keinem Feld: Das nächste Element in der Reihenfolge der Datei ist kein Feld.</translation>
    </message>
    <message>
        <source>%1 has no size (%2 × %3 pixels): nobody will see it.</source>
        <translation>%1 hat keine Größe (%2 × %3 Pixel): Niemand wird das Element sehen.</translation>
    </message>
    <message>
        <source>%1 lies wholly outside the form.</source>
        <translation>%1 liegt ganz außerhalb des Formulars.</translation>
    </message>
    <message>
        <source>%1 lies partly outside the form.</source>
        <translation>%1 liegt teilweise außerhalb des Formulars.</translation>
    </message>
    <message>
        <source>%1 is hidden under %2.</source>
        <translation>%1 ist unter %2 verdeckt.</translation>
    </message>
    <message>
        <source>The text of %1 needs %2 pixels, but the label is %3 wide: the finished dialog will cut it off.</source>
        <translation>Der Text von %1 braucht %2 Pixel, die Beschriftung ist aber %3 breit: Der fertige Dialog schneidet ihn ab.</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Gleicher Name</translation>
    </message>
    <message>
        <source>Same access key</source>
        <translation>Gleiche Zugriffstaste</translation>
    </message>
    <message>
        <source>Key leads nowhere</source>
        <translation>Taste führt ins Leere</translation>
    </message>
    <message>
        <source>Field without label</source>
        <translation>Feld ohne Beschriftung</translation>
    </message>
    <message>
        <source>Outside the form</source>
        <translation>Außerhalb des Formulars</translation>
    </message>
    <message>
        <source>No size</source>
        <translation>Keine Größe</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verdeckt</translation>
    </message>
    <message>
        <source>Text cut off</source>
        <translation>Text abgeschnitten</translation>
    </message>
    <message>
        <source>The Tab key reaches the field %1 after the field %2, which stands after it on the mask: the cursor jumps back. Order by position sets the order as the mask reads.</source>
        <translation>Die Tab-Taste erreicht das Feld %1 nach dem Feld %2, das auf der Maske danach steht: der Cursor springt zurück. „Nach Position ordnen“ setzt die Reihenfolge so, wie die Maske sich liest.</translation>
    </message>
    <message>
        <source>Tab order jumps back</source>
        <translation>Tab-Reihenfolge springt zurück</translation>
    </message>
</context>
<context>
    <name>MaskEditor</name>
    <message>
        <source>Edit %1</source>
        <comment>a step: Edit label</comment>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>a step, with what it acts on after it: Duplicate label</comment>
        <translation>duplizieren</translation>
    </message>
    <message>
        <source>Set order</source>
        <comment>a step</comment>
        <translation>Reihenfolge festlegen</translation>
    </message>
    <message>
        <source>Centre in form</source>
        <comment>a step</comment>
        <translation>Im Formular zentrieren</translation>
    </message>
    <message>
        <source>Move %1</source>
        <comment>a step: Move label</comment>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <source>Resize %1</source>
        <comment>a step: Resize label</comment>
        <translation>%1 in der Größe ändern</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a step: what is done (Paste, Duplicate) and what it is done to (label, 3 items)</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Line %1 of the pasted text: %2</source>
        <translation>Zeile %1 des eingefügten Textes: %2</translation>
    </message>
    <message>
        <source>The pasted text holds no line of a label, a field or a frame: nothing was pasted.</source>
        <translation>Der eingefügte Text enthält keine Zeile einer Beschriftung, eines Felds oder eines Rahmens: Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>Line %1 of %2: %3</source>
        <translation>Zeile %1 von %2: %3</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <comment>a step: Edit 3 items</comment>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Order by position</source>
        <comment>a step</comment>
        <translation>Nach Position ordnen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <comment>a step: Delete label</comment>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Add label</source>
        <comment>a step</comment>
        <translation>Beschriftung hinzufügen</translation>
    </message>
    <message>
        <source>Add field</source>
        <comment>a step</comment>
        <translation>Feld hinzufügen</translation>
    </message>
    <message>
        <source>Add frame</source>
        <comment>a step</comment>
        <translation>Rahmen hinzufügen</translation>
    </message>
</context>
<context>
    <name>MaskFile</name>
    <message>
        <source>&apos;%1&apos; is out of range: a mask&apos;s positions and sizes lie between %2 and %3</source>
        <translation>&apos;%1&apos; liegt außerhalb des Bereichs: Positionen und Größen einer Maske liegen zwischen %2 und %3</translation>
    </message>
</context>
<context>
    <name>MaskImport</name>
    <message>
        <source>it is the resource script being imported</source>
        <translation>sie ist das Ressourcenskript, das importiert wird</translation>
    </message>
    <message>
        <source>it is %1, which the resource script includes</source>
        <translation>sie ist %1, die das Ressourcenskript einbindet</translation>
    </message>
    <message>
        <source>The caption</source>
        <translation>Der Text</translation>
    </message>
    <message>
        <source>The font name</source>
        <translation>Der Schriftname</translation>
    </message>
    <message>
        <source>The note</source>
        <translation>Die Notiz</translation>
    </message>
    <message>
        <source>The field&apos;s name</source>
        <translation>Der Name des Felds</translation>
    </message>
    <message>
        <source>%1 (dialog &quot;%2&quot;)</source>
        <translation>%1 (Dialog „%2“)</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is not written through</source>
        <translation>sie ist eine symbolische Verknüpfung, durch die nicht geschrieben wird</translation>
    </message>
    <message>
        <source>it is no regular file (a folder, a pipe or a device) and is left as it is</source>
        <translation>sie ist keine reguläre Datei (ein Ordner, eine Pipe oder ein Gerät) und bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>a file of this name exists and is left as it is</source>
        <translation>eine Datei dieses Namens gibt es bereits, und sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a mask file and what its import took</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not written: %2</source>
        <translation>%1: nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>Wrote 1 mask to %1.</source>
        <translation>1 Maske nach %1 geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n masks to %1.</source>
        <translation>
            <numerusform>%n Maske nach %1 geschrieben.</numerusform>
            <numerusform>%n Masken nach %1 geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrote %1 of 1 mask to %2.</source>
        <translation>%1 von 1 Maske nach %2 geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %1 of %n masks to %2.</source>
        <translation>
            <numerusform>%1 von %n Maske nach %2 geschrieben.</numerusform>
            <numerusform>%1 von %n Masken nach %2 geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: there is no dialog named %2</source>
        <translation>%1: Es gibt keinen Dialog namens %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n dialogs; name the one to import: %2</source>
        <translation>
            <numerusform>%1 enthält %n Dialog; nennen Sie den, der importiert werden soll: %2</numerusform>
            <numerusform>%1 enthält %n Dialoge; nennen Sie den, der importiert werden soll: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MaskPicture</name>
    <message>
        <source>The scale %1 is not between 0 and %2</source>
        <translation>Der Maßstab %1 liegt nicht zwischen 0 und %2</translation>
    </message>
    <message>
        <source>The picture could not be made</source>
        <translation>Das Bild konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>A picture of a mask is a .png or .svg file: %1</source>
        <translation>Ein Bild einer Maske ist eine .png- oder .svg-Datei: %1</translation>
    </message>
</context>
<context>
    <name>MaskReader</name>
    <message>
        <source>The font name</source>
        <translation>Der Schriftname</translation>
    </message>
    <message>
        <source>The caption</source>
        <translation>Der Text</translation>
    </message>
    <message>
        <source>The field&apos;s name</source>
        <translation>Der Name des Felds</translation>
    </message>
    <message>
        <source>The note</source>
        <translation>Die Notiz</translation>
    </message>
    <message>
        <source>the file begins with the byte-order mark of UTF-8, but this line holds bytes that are no UTF-8; they are read as U+FFFD</source>
        <translation>die Datei beginnt mit der Byte-Order-Markierung von UTF-8, aber diese Zeile enthält Bytes, die kein UTF-8 sind; sie werden als U+FFFD gelesen</translation>
    </message>
    <message>
        <source>this line holds UTF-8 text beside bytes that are no UTF-8, so the file is read as Windows-1252: the line shows as &quot;%1&quot; and is kept as it is in the file</source>
        <translation>diese Zeile enthält UTF-8-Text neben Bytes, die kein UTF-8 sind, daher wird die Datei als Windows-1252 gelesen: Die Zeile erscheint als „%1“ und bleibt, wie sie in der Datei steht</translation>
    </message>
    <message>
        <source>this line holds UTF-8 text, but the file is read as Windows-1252, since line %1 is no UTF-8: the line shows as &quot;%2&quot; and is kept as it is in the file</source>
        <translation>diese Zeile enthält UTF-8-Text, aber die Datei wird als Windows-1252 gelesen, da Zeile %1 kein UTF-8 ist: Die Zeile erscheint als „%2“ und bleibt, wie sie in der Datei steht</translation>
    </message>
    <message>
        <source>%1; it is changed to fit a mask</source>
        <translation>%1; der Text wird passend für eine Maske geändert</translation>
    </message>
    <message>
        <source>1 line does not stand in a mask as it is</source>
        <translation>1 Zeile bleibt in einer Maske nicht so, wie sie ist</translation>
    </message>
    <message numerus="yes">
        <source>%n lines do not stand in a mask as they are</source>
        <translation>
            <numerusform>%n Zeile bleibt in einer Maske nicht so, wie sie ist</numerusform>
            <numerusform>%n Zeilen bleiben in einer Maske nicht so, wie sie sind</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>after the warnings named</comment>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MaskRules</name>
    <message>
        <source>a line break</source>
        <comment>what a text holds</comment>
        <translation>einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>a tab</source>
        <comment>what a text holds</comment>
        <translation>einen Tabulator</translation>
    </message>
    <message>
        <source>the control character U+%1</source>
        <comment>what a text holds</comment>
        <translation>das Steuerzeichen U+%1</translation>
    </message>
    <message>
        <source>%1 holds %2, which a mask file cannot keep.</source>
        <translation>%1 enthält %2, was eine Maskendatei nicht behalten kann.</translation>
    </message>
    <message>
        <source>%1 holds an incomplete character (U+%2), which no file can keep.</source>
        <translation>%1 enthält ein unvollständiges Zeichen (U+%2), das keine Datei behalten kann.</translation>
    </message>
    <message>
        <source>%1 is too long: a mask keeps at most %2 bytes of it, and this one has %3.</source>
        <translation>%1 ist zu lang: Eine Maske behält davon höchstens %2 Bytes, hier sind es %3.</translation>
    </message>
    <message>
        <source>The field needs a name: the file cannot keep a field without one.</source>
        <translation>Das Feld braucht einen Namen: Die Datei kann kein Feld ohne Namen behalten.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be a field&apos;s name: the file does not keep blanks at its ends.</source>
        <translation>&apos;%1&apos; kann kein Feldname sein: Die Datei behält keine Leerzeichen an seinen Enden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be a field&apos;s name: the file cannot keep a comma in it.</source>
        <translation>&apos;%1&apos; kann kein Feldname sein: Die Datei kann kein Komma darin behalten.</translation>
    </message>
    <message>
        <source>The font needs a name.</source>
        <translation>Die Schrift braucht einen Namen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be a font&apos;s name: the file cannot keep a comma in it.</source>
        <translation>&apos;%1&apos; kann kein Schriftname sein: Die Datei kann kein Komma darin behalten.</translation>
    </message>
    <message>
        <source>The form&apos;s width must be at least %1 pixels: a mask cannot keep %2.</source>
        <translation>Die Breite des Formulars muss mindestens %1 Pixel betragen: Eine Maske kann %2 nicht behalten.</translation>
    </message>
    <message>
        <source>The form&apos;s height must be at least %1 pixels: a mask cannot keep %2.</source>
        <translation>Die Höhe des Formulars muss mindestens %1 Pixel betragen: Eine Maske kann %2 nicht behalten.</translation>
    </message>
    <message>
        <source>The font&apos;s size must be %1 to %2 points: %3 cannot be shown.</source>
        <translation>Die Schriftgröße muss %1 bis %2 Punkt betragen: %3 kann nicht dargestellt werden.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>Cannot write the recovery copy %1: %2</source>
        <translation>Die Wiederherstellungskopie %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for recovery copies</source>
        <translation>Der Ordner %1 für Wiederherstellungskopien kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot lock the recovery copy %1</source>
        <translation>Die Wiederherstellungskopie %1 kann nicht gesperrt werden</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>%1 leads round in a circle of symbolic links</source>
        <translation>%1 führt im Kreis durch symbolische Verknüpfungen</translation>
    </message>
    <message>
        <source>%1 cannot be reached (%2)</source>
        <translation>%1 ist nicht erreichbar (%2)</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, more than settings ever take</source>
        <translation>%1 ist größer als %2 MiB, mehr als Einstellungen je brauchen</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The settings cannot be stored: %1</source>
        <translation>Die Einstellungen können nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>SurfaceAccessible</name>
    <message>
        <source>Mask &quot;%1&quot;</source>
        <translation>Maske „%1“</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 Element</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Elemente</translation>
    </message>
    <message>
        <source>at %1, %2</source>
        <translation>bei %1, %2</translation>
    </message>
    <message>
        <source>Field %1 %2</source>
        <translation>Feld %1 %2</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Rahmen %1</translation>
    </message>
    <message>
        <source>Frame &quot;%1&quot; %2</source>
        <translation>Rahmen „%1“ %2</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Beschriftung %1</translation>
    </message>
    <message>
        <source>Label &quot;%1&quot; %2</source>
        <translation>Beschriftung „%1“ %2</translation>
    </message>
</context>
<context>
    <name>SurfaceInput</name>
    <message>
        <source>Bring %1 to front</source>
        <comment>a step: Bring label to front</comment>
        <translation>%1 nach vorn bringen</translation>
    </message>
    <message>
        <source>Resize %1</source>
        <comment>a step: Resize label</comment>
        <translation>%1 in der Größe ändern</translation>
    </message>
    <message>
        <source>Move %1</source>
        <comment>a step: Move label</comment>
        <translation>%1 verschieben</translation>
    </message>
</context>
<context>
    <name>TAlignmentButtons</name>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>Left alignment</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>Center alignment</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>Right alignment</source>
        <translation>Rechtsbündig</translation>
    </message>
</context>
<context>
    <name>TPropItemDialog</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Der Name</translation>
    </message>
    <message>
        <source>The caption</source>
        <translation>Der Text</translation>
    </message>
</context>
<context>
    <name>TToolReadout</name>
    <message>
        <source>Position and size</source>
        <translation>Position und Größe</translation>
    </message>
    <message>
        <source>Position %1, %2; size %3 × %4 %5</source>
        <translation>Position %1, %2; Größe %3 × %4 %5</translation>
    </message>
    <message>
        <source>Size %1 × %2 %3</source>
        <translation>Größe %1 × %2 %3</translation>
    </message>
</context>
<context>
    <name>TVersionView</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>File too large: files of more than %1 MiB are not read</source>
        <translation>Datei zu groß: Dateien über %1 MiB werden nicht gelesen</translation>
    </message>
    <message>
        <source>The file is a symbolic link, which is not written through</source>
        <translation>Die Datei ist eine symbolische Verknüpfung, durch die nicht geschrieben wird</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>e-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>WWW:</source>
        <translation>WWW:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>KVF files (*.kvf)</source>
        <translation>KVF-Dateien (*.kvf)</translation>
    </message>
    <message>
        <source>Resource scripts (*.rc *.dlg);;All files (*)</source>
        <translation>Ressourcenskripte (*.rc *.dlg);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Resize form</source>
        <comment>a step</comment>
        <translation>Formulargröße ändern</translation>
    </message>
    <message>
        <source>Size %1 to text</source>
        <comment>a step: Size label to text</comment>
        <translation>%1 an den Text anpassen</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <comment>a step: Cut label</comment>
        <translation>%1 ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>a step, with what it acts on after it: Paste label</comment>
        <translation>einfügen</translation>
    </message>
    <message>
        <source>KVF mask not saved. Save?</source>
        <translation>Die KVF-Maske ist nicht gespeichert. Speichern?</translation>
    </message>
    <message>
        <source>The file %1 exists already. Replace it? Its present content is kept as a .BAK copy.</source>
        <translation>Die Datei %1 gibt es bereits. Ersetzen? Ihr jetziger Inhalt bleibt als .BAK-Kopie erhalten.</translation>
    </message>
    <message>
        <source>The file %1 exists already. Replace it?</source>
        <translation>Die Datei %1 gibt es bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>Current KVF form not saved. Do you want to quit?</source>
        <translation>Das aktuelle KVF-Formular ist nicht gespeichert. Wollen Sie das Programm trotzdem beenden?</translation>
    </message>
    <message numerus="yes">
        <source>(%n more lines in the details)</source>
        <translation>
            <numerusform>(%n weitere Zeile in den Details)</numerusform>
            <numerusform>(%n weitere Zeilen in den Details)</numerusform>
        </translation>
    </message>
    <message>
        <source>Import dialog</source>
        <translation>Dialog importieren</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n dialogs. Import which ones? Several become mask files in a folder.</source>
        <translation>
            <numerusform>%1 enthält %n Dialog. Welche sollen importiert werden? Mehrere werden zu Maskendateien in einem Ordner.</numerusform>
            <numerusform>%1 enthält %n Dialoge. Welche sollen importiert werden? Mehrere werden zu Maskendateien in einem Ordner.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds 1 dialog.</source>
        <translation>%1 enthält 1 Dialog.</translation>
    </message>
    <message>
        <source>Folders of included files, after the script&apos;s own (separated by ;):</source>
        <translation>Ordner eingebundener Dateien, nach dem des Skripts (durch ; getrennt):</translation>
    </message>
    <message>
        <source>A mask&apos;s file exists already:</source>
        <translation>Die Datei einer Maske gibt es bereits:</translation>
    </message>
    <message numerus="yes">
        <source>%n masks&apos; files exist already:</source>
        <translation>
            <numerusform>Die Datei von %n Maske gibt es bereits:</numerusform>
            <numerusform>Die Dateien von %n Masken gibt es bereits:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n more in the details)</source>
        <translation>
            <numerusform>(%n weitere in den Details)</numerusform>
            <numerusform>(%n weitere in den Details)</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace it? No writes the other masks and leaves it as it is. Replaced, it is kept as a .BAK copy.</source>
        <translation>Ersetzen? „Nein“ schreibt die anderen Masken und lässt diese Datei, wie sie ist. Wird sie ersetzt, bleibt sie als .BAK-Kopie erhalten.</translation>
    </message>
    <message>
        <source>Replace it? No writes the other masks and leaves it as it is.</source>
        <translation>Ersetzen? „Nein“ schreibt die anderen Masken und lässt diese Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>Replace them? No writes the other masks and leaves these as they are. Replaced, each is kept as a .BAK copy.</source>
        <translation>Ersetzen? „Nein“ schreibt die anderen Masken und lässt diese Dateien, wie sie sind. Wird eine ersetzt, bleibt sie als .BAK-Kopie erhalten.</translation>
    </message>
    <message>
        <source>Replace them? No writes the other masks and leaves these as they are.</source>
        <translation>Ersetzen? „Nein“ schreibt die anderen Masken und lässt diese Dateien, wie sie sind.</translation>
    </message>
    <message>
        <source>The editor ended without saving a new mask. A recovery copy of it was kept at %1.</source>
        <translation>Der Editor wurde beendet, ohne eine neue Maske zu speichern. Eine Wiederherstellungskopie vom %1 ist erhalten.</translation>
    </message>
    <message>
        <source>The editor ended without saving &quot;%1&quot;. A recovery copy of it was kept at %2.</source>
        <translation>Der Editor wurde beendet, ohne „%1“ zu speichern. Eine Wiederherstellungskopie vom %2 ist erhalten.</translation>
    </message>
    <message>
        <source>The file has changed since: saving the restored mask will ask before it replaces the file.</source>
        <translation>Die Datei hat sich seitdem geändert: Vor dem Speichern der wiederhergestellten Maske wird gefragt, ob die Datei ersetzt werden soll.</translation>
    </message>
    <message>
        <source>Restore it?</source>
        <translation>Wiederherstellen?</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program since it was read or saved. Overwrite it?</source>
        <translation>Die Datei %1 wurde seit dem Lesen oder Speichern von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>The file was changed by another program. Reload it?</source>
        <translation>Die Datei wurde von einem anderen Programm geändert. Neu laden?</translation>
    </message>
    <message>
        <source>The changes to the mask that are not saved will be lost. Reload the file anyway?</source>
        <translation>Die nicht gespeicherten Änderungen an der Maske gehen verloren. Die Datei trotzdem neu laden?</translation>
    </message>
    <message>
        <source>Import Dialog</source>
        <translation>Dialog importieren</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>%1, %2  %3 × %4 px</source>
        <comment>the readout: left, top, width, height in pixels</comment>
        <translation>%1, %2  %3 × %4 px</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <comment>the readout: the form&apos;s width and height in pixels</comment>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>A picture of the mask as the test run shows it:</source>
        <translation>Ein Bild der Maske, wie der Testlauf sie zeigt:</translation>
    </message>
    <message>
        <source>PNG picture at the form&apos;s size</source>
        <translation>PNG-Bild in der Größe des Formulars</translation>
    </message>
    <message>
        <source>PNG picture at twice the form&apos;s size</source>
        <translation>PNG-Bild in doppelter Größe des Formulars</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-Zeichnung</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>The user&apos;s guide is not installed with this program.</source>
        <translation>Das Benutzerhandbuch ist mit diesem Programm nicht installiert.</translation>
    </message>
    <message>
        <source>The desktop could not open the user&apos;s guide. It is the file %1.</source>
        <translation>Die Arbeitsumgebung konnte das Benutzerhandbuch nicht öffnen. Es ist die Datei %1.</translation>
    </message>
</context>
<context>
    <name>TfrmNotes</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Enter the notes describing the KVF file:</source>
        <translation>Notizen zur Beschreibung der KVF-Datei:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The note in line %1</source>
        <translation>Die Notiz in Zeile %1</translation>
    </message>
    <message>
        <source>Edit notes</source>
        <comment>a step</comment>
        <translation>Notizen bearbeiten</translation>
    </message>
</context>
<context>
    <name>TfrmPropEdit</name>
    <message>
        <source>Edit field properties</source>
        <translation>Feldeigenschaften bearbeiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Nur lesen</translation>
    </message>
</context>
<context>
    <name>TfrmPropForm</name>
    <message>
        <source>Form properties</source>
        <translation>Formulareigenschaften</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The font</source>
        <translation>Die Schrift</translation>
    </message>
    <message>
        <source>The caption</source>
        <translation>Der Titel</translation>
    </message>
    <message>
        <source>Edit form</source>
        <comment>a step</comment>
        <translation>Formular bearbeiten</translation>
    </message>
    <message>
        <source>The font&apos;s size in points</source>
        <translation>Die Größe der Schrift in Punkt</translation>
    </message>
</context>
<context>
    <name>TfrmPropFrame</name>
    <message>
        <source>Edit frame properties</source>
        <translation>Rahmeneigenschaften bearbeiten</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>TfrmPropItems</name>
    <message>
        <source>Properties of several items</source>
        <translation>Eigenschaften mehrerer Elemente</translation>
    </message>
    <message>
        <source>&amp;Read only</source>
        <translation>&amp;Nur lesen</translation>
    </message>
    <message>
        <source>The selected items differ here</source>
        <translation>Die ausgewählten Elemente unterscheiden sich hier</translation>
    </message>
    <message numerus="yes">
        <source>Properties of %n items</source>
        <translation>
            <numerusform>Eigenschaften von %n Element</numerusform>
            <numerusform>Eigenschaften von %n Elementen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmPropLabel</name>
    <message>
        <source>Label properties</source>
        <translation>Beschriftungseigenschaften</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Raster active</source>
        <translation>Raster aktiv</translation>
    </message>
    <message>
        <source>Raster step:</source>
        <translation>Rasterschritt:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Mark labels</source>
        <translation>Beschriftungen &amp;markieren</translation>
    </message>
    <message>
        <source>Make &amp;BAK copies</source>
        <translation>&amp;BAK-Kopien anlegen</translation>
    </message>
    <message>
        <source>Clicking an item keeps the file&apos;s order</source>
        <translation>Ein Klick auf ein Element behält die Reihenfolge der Datei bei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid raster step: it must be 1 or more</source>
        <translation>&apos;%1&apos; ist kein gültiger Rasterschritt: Er muss 1 oder größer sein</translation>
    </message>
    <message>
        <source>Moving a &amp;frame moves what lies inside it</source>
        <translation>Beim Verschieben eines &amp;Rahmens bewegt sich sein Inhalt mit</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New KVF file</source>
        <translation>Neue KVF-Datei</translation>
    </message>
    <message>
        <source>Open KVF file</source>
        <translation>KVF-Datei öffnen</translation>
    </message>
    <message>
        <source>Save KVF file</source>
        <translation>KVF-Datei speichern</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>View / Edit properties</source>
        <translation>Eigenschaften anzeigen / bearbeiten</translation>
    </message>
    <message>
        <source>Notes / remarks</source>
        <translation>Notizen / Anmerkungen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Add a label</source>
        <translation>Beschriftung hinzufügen</translation>
    </message>
    <message>
        <source>Add a field</source>
        <translation>Feld hinzufügen</translation>
    </message>
    <message>
        <source>Add a frame</source>
        <translation>Rahmen hinzufügen</translation>
    </message>
    <message>
        <source>Delete the control</source>
        <translation>Steuerelement löschen</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
</context>
<context>
    <name>UserPrompt</name>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <source>&amp;Mark labels</source>
        <translation>Beschriftungen &amp;markieren</translation>
    </message>
    <message>
        <source>Show ra&amp;ster</source>
        <translation>&amp;Raster zeigen</translation>
    </message>
    <message>
        <source>Show &amp;order</source>
        <translation>Reihen&amp;folge zeigen</translation>
    </message>
    <message>
        <source>&amp;Test mask</source>
        <translation>Maske &amp;testen</translation>
    </message>
    <message>
        <source>Chec&amp;k mask</source>
        <translation>Maske &amp;prüfen</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom o&amp;ut</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Background picture...</source>
        <translation>&amp;Hintergrundbild...</translation>
    </message>
</context>
<context>
    <name>kvf::Lists</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>kvf::MaskLines</name>
    <message>
        <source>width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>face</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>this line stands inside the /* comment */ that begins in line %1, but it is read as part of the mask</source>
        <translation>diese Zeile steht im /* Kommentar */, der in Zeile %1 beginnt, wird aber als Teil der Maske gelesen</translation>
    </message>
    <message>
        <source>a /* comment */ begins here; it is not kept</source>
        <translation>hier beginnt ein /* Kommentar */; er wird nicht behalten</translation>
    </message>
    <message>
        <source>the text after the /* comment */ is not read: a line that begins with /* is passed over whole</source>
        <translation>der Text nach dem /* Kommentar */ wird nicht gelesen: Eine Zeile, die mit /* beginnt, wird ganz übergangen</translation>
    </message>
    <message>
        <source>the /* comment */ is not kept</source>
        <translation>der /* Kommentar */ wird nicht behalten</translation>
    </message>
    <message>
        <source>%1 is not read: the keywords of a mask are written in capitals (%2), and this line is not kept</source>
        <translation>%1 wird nicht gelesen: Die Schlüsselwörter einer Maske werden großgeschrieben (%2), und diese Zeile wird nicht behalten</translation>
    </message>
    <message>
        <source>only the first %1 bytes of this line&apos;s values are read; the rest is lost</source>
        <translation>von den Werten dieser Zeile werden nur die ersten %1 Bytes gelesen; der Rest geht verloren</translation>
    </message>
    <message>
        <source>this line stands after END; it is read as part of the mask</source>
        <translation>diese Zeile steht nach END; sie wird als Teil der Maske gelesen</translation>
    </message>
    <message>
        <source>a second dialog begins here: its size replaces the size in line %1</source>
        <translation>hier beginnt ein zweiter Dialog: Seine Größe ersetzt die Größe in Zeile %1</translation>
    </message>
    <message>
        <source>a second caption: it replaces the caption in line %1</source>
        <translation>ein zweiter Titel: Er ersetzt den Titel in Zeile %1</translation>
    </message>
    <message>
        <source>a second font: it replaces the font in line %1</source>
        <translation>eine zweite Schrift: Sie ersetzt die Schrift in Zeile %1</translation>
    </message>
    <message>
        <source>the line gives no %1: its default is taken</source>
        <translation>die Zeile nennt %1 nicht: Der Vorgabewert gilt</translation>
    </message>
    <message>
        <source>the line gives no %1: their defaults are taken</source>
        <translation>die Zeile nennt %1 nicht: Die Vorgabewerte gelten</translation>
    </message>
    <message>
        <source>the position %1 is not kept: a mask always stands at 0, 0</source>
        <translation>die Position %1 wird nicht behalten: Eine Maske steht immer bei 0, 0</translation>
    </message>
    <message>
        <source>the identifier %1 is not kept: a frame&apos;s is always ID_STATIC</source>
        <translation>der Bezeichner %1 wird nicht behalten: Der eines Rahmens ist immer ID_STATIC</translation>
    </message>
    <message>
        <source>the identifier %1 is not kept: a label&apos;s is always ID_STATIC</source>
        <translation>der Bezeichner %1 wird nicht behalten: Der einer Beschriftung ist immer ID_STATIC</translation>
    </message>
    <message>
        <source>the flags %1 are not kept: a field keeps ES_READONLY alone</source>
        <translation>die Flags %1 werden nicht behalten: Ein Feld behält nur ES_READONLY</translation>
    </message>
    <message>
        <source>the values after the face are not kept: %1</source>
        <translation>die Werte nach der Schriftart werden nicht behalten: %1</translation>
    </message>
    <message>
        <source>the values after the flags are not kept: %1</source>
        <translation>die Werte nach den Flags werden nicht behalten: %1</translation>
    </message>
    <message>
        <source>the values after the height are not kept: %1</source>
        <translation>die Werte nach der Höhe werden nicht behalten: %1</translation>
    </message>
    <message>
        <source>the text ends before END: the file may have been cut short</source>
        <translation>der Text endet vor END: Die Datei wurde vielleicht abgeschnitten</translation>
    </message>
    <message>
        <source>this line is not part of a mask and is not kept</source>
        <translation>diese Zeile gehört nicht zu einer Maske und wird nicht behalten</translation>
    </message>
    <message>
        <source>%1 is not part of a mask and is not kept</source>
        <translation>%1 gehört nicht zu einer Maske und wird nicht behalten</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a number of lines and the statement they hold: 2 PUSHBUTTON</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>1 other line</source>
        <translation>1 andere Zeile</translation>
    </message>
    <message>
        <source>1 line of the pasted text is not part of a mask and cannot be pasted: %1</source>
        <translation>1 Zeile des eingefügten Textes gehört nicht zu einer Maske und kann nicht eingefügt werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the pasted text are not part of a mask and cannot be pasted: %1</source>
        <translation>
            <numerusform>%n Zeile des eingefügten Textes gehört nicht zu einer Maske und kann nicht eingefügt werden: %1</numerusform>
            <numerusform>%n Zeilen des eingefügten Textes gehören nicht zu einer Maske und können nicht eingefügt werden: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of this file is not part of a mask and will not be saved: %1</source>
        <translation>1 Zeile dieser Datei gehört nicht zu einer Maske und wird nicht gespeichert: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of this file are not part of a mask and will not be saved: %1</source>
        <translation>
            <numerusform>%n Zeile dieser Datei gehört nicht zu einer Maske und wird nicht gespeichert: %1</numerusform>
            <numerusform>%n Zeilen dieser Datei gehören nicht zu einer Maske und werden nicht gespeichert: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a Ctrl+Z character ends the reading here: the %n bytes after it are not read</source>
        <translation>
            <numerusform>ein Strg+Z-Zeichen beendet hier das Lesen: Das %n Byte danach wird nicht gelesen</numerusform>
            <numerusform>ein Strg+Z-Zeichen beendet hier das Lesen: Die %n Bytes danach werden nicht gelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other lines</source>
        <translation>
            <numerusform>%n andere Zeile</numerusform>
            <numerusform>%n andere Zeilen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kvf::Number</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>kvf::ResourceScript</name>
    <message>
        <source>a line break</source>
        <translation>ein Zeilenumbruch</translation>
    </message>
    <message numerus="yes">
        <source>%n line breaks</source>
        <translation>
            <numerusform>%n Zeilenumbruch</numerusform>
            <numerusform>%n Zeilenumbrüche</numerusform>
        </translation>
    </message>
    <message>
        <source>a NUL character</source>
        <translation>ein NUL-Zeichen</translation>
    </message>
    <message numerus="yes">
        <source>%n NUL characters</source>
        <translation>
            <numerusform>%n NUL-Zeichen</numerusform>
            <numerusform>%n NUL-Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>ein Steuerzeichen</translation>
    </message>
    <message numerus="yes">
        <source>%n control characters</source>
        <translation>
            <numerusform>%n Steuerzeichen</numerusform>
            <numerusform>%n Steuerzeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in it became a blank</source>
        <translation>%1 darin wurde zu einem Leerzeichen</translation>
    </message>
    <message>
        <source>%1 in it became blanks</source>
        <translation>%1 darin wurden zu Leerzeichen</translation>
    </message>
    <message>
        <source>%1 in its text became a blank</source>
        <translation>%1 in seinem Text wurde zu einem Leerzeichen</translation>
    </message>
    <message>
        <source>%1 in its text became blanks</source>
        <translation>%1 in seinem Text wurden zu Leerzeichen</translation>
    </message>
    <message>
        <source>%1 in its name became a blank</source>
        <translation>%1 in seinem Namen wurde zu einem Leerzeichen</translation>
    </message>
    <message>
        <source>%1 in its name became blanks</source>
        <translation>%1 in seinem Namen wurden zu Leerzeichen</translation>
    </message>
    <message>
        <source>%1 in its face name became a blank</source>
        <translation>%1 in seinem Schriftnamen wurde zu einem Leerzeichen</translation>
    </message>
    <message>
        <source>%1 in its face name became blanks</source>
        <translation>%1 in seinem Schriftnamen wurden zu Leerzeichen</translation>
    </message>
    <message>
        <source>it is cut to %1 of its %2 bytes</source>
        <translation>der Text wird auf %1 seiner %2 Bytes gekürzt</translation>
    </message>
    <message>
        <source>its text is cut to %1 of its %2 bytes</source>
        <translation>sein Text wird auf %1 von %2 Bytes gekürzt</translation>
    </message>
    <message>
        <source>its name is cut to %1 of its %2 bytes</source>
        <translation>sein Name wird auf %1 von %2 Bytes gekürzt</translation>
    </message>
    <message>
        <source>its face name is cut to %1 of its %2 bytes</source>
        <translation>sein Schriftname wird auf %1 von %2 Bytes gekürzt</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>what became blanks in a text, and how it is cut</comment>
        <translation>%1, und %2</translation>
    </message>
    <message>
        <source>the note %1: %2</source>
        <translation>die Notiz %1: %2</translation>
    </message>
    <message>
        <source>the value is too long</source>
        <translation>der Wert ist zu lang</translation>
    </message>
    <message>
        <source>%1 needs x, y, width and height</source>
        <translation>%1 braucht x, y, Breite und Höhe</translation>
    </message>
    <message>
        <source>the dialog&apos;s size cannot be worked out (%1); it gets the default size</source>
        <translation>die Größe des Dialogs lässt sich nicht ermitteln (%1); er bekommt die Standardgröße</translation>
    </message>
    <message>
        <source>the dialog has no BEGIN: it has no controls</source>
        <translation>der Dialog hat kein BEGIN: Er hat keine Steuerelemente</translation>
    </message>
    <message>
        <source>CAPTION needs a text in double quotes</source>
        <translation>CAPTION braucht einen Text in doppelten Anführungszeichen</translation>
    </message>
    <message>
        <source>FONT needs a size and a face name in double quotes</source>
        <translation>FONT braucht eine Größe und einen Schriftnamen in doppelten Anführungszeichen</translation>
    </message>
    <message>
        <source>LANGUAGE needs a language and a sublanguage</source>
        <translation>LANGUAGE braucht eine Sprache und eine Untersprache</translation>
    </message>
    <message>
        <source>%1 is not a statement of a dialog; it is skipped</source>
        <translation>%1 ist keine Anweisung eines Dialogs; sie wird übersprungen</translation>
    </message>
    <message>
        <source>%1; %2 is skipped</source>
        <comment>a message and the statement it is about</comment>
        <translation>%1; %2 wird übersprungen</translation>
    </message>
    <message>
        <source>the dialog&apos;s BEGIN has no END</source>
        <translation>das BEGIN des Dialogs hat kein END</translation>
    </message>
    <message>
        <source>%1 is not a control statement; it is skipped</source>
        <translation>%1 ist keine Anweisung eines Steuerelements; sie wird übersprungen</translation>
    </message>
    <message>
        <source>%1 is left out: %2</source>
        <translation>%1 wird weggelassen: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a statement and what was changed of its text</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 needs at least %2 values</source>
        <translation>%1 braucht mindestens %2 Werte</translation>
    </message>
    <message>
        <source>the help id %1</source>
        <translation>die Hilfe-ID %1</translation>
    </message>
    <message>
        <source>the id %1</source>
        <translation>die ID %1</translation>
    </message>
    <message>
        <source>the style %1</source>
        <translation>der Stil %1</translation>
    </message>
    <message>
        <source>the styles %1</source>
        <translation>die Stile %1</translation>
    </message>
    <message>
        <source>%1: %2 is not kept</source>
        <translation>%1: %2 wird nicht behalten</translation>
    </message>
    <message>
        <source>%1: %2 are not kept</source>
        <translation>%1: %2 werden nicht behalten</translation>
    </message>
    <message>
        <source>%1 (not known)</source>
        <comment>a style&apos;s name</comment>
        <translation>%1 (unbekannt)</translation>
    </message>
    <message>
        <source>%1 (cannot be worked out)</source>
        <comment>a style</comment>
        <translation>%1 (nicht zu ermitteln)</translation>
    </message>
    <message>
        <source>&apos;{&apos; without &apos;}&apos;</source>
        <translation>&apos;{&apos; ohne &apos;}&apos;</translation>
    </message>
    <message>
        <source>%1 without END</source>
        <translation>%1 ohne END</translation>
    </message>
    <message>
        <source>%1; the statement&apos;s block ends with the dialog</source>
        <translation>%1; der Block der Anweisung endet mit dem Dialog</translation>
    </message>
    <message>
        <source>too many values for %1</source>
        <translation>zu viele Werte für %1</translation>
    </message>
    <message>
        <source>a number is expected, found %1</source>
        <translation>eine Zahl wird erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>%1 goes beyond 32 bits: %2</source>
        <translation>%1 geht über 32 Bit hinaus: %2</translation>
    </message>
    <message>
        <source>%1 is out of range for a position or size (-32768 to 32767)</source>
        <translation>%1 liegt außerhalb des Bereichs für eine Position oder Größe (-32768 bis 32767)</translation>
    </message>
    <message>
        <source>the id of a field cannot be a text in double quotes</source>
        <translation>die ID eines Felds kann kein Text in doppelten Anführungszeichen sein</translation>
    </message>
    <message>
        <source>CONTROL needs a class name, found %1</source>
        <translation>CONTROL braucht einen Klassennamen, gefunden: %1</translation>
    </message>
    <message>
        <source>the file holds more than %1 dialogs</source>
        <translation>die Datei enthält mehr als %1 Dialoge</translation>
    </message>
    <message>
        <source>the file holds no DIALOG or DIALOGEX statement</source>
        <translation>die Datei enthält keine DIALOG- oder DIALOGEX-Anweisung</translation>
    </message>
    <message>
        <source>the file has no dialog number %1</source>
        <translation>die Datei hat keinen Dialog mit der Nummer %1</translation>
    </message>
    <message>
        <source>no dialog named %1</source>
        <translation>kein Dialog namens %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a number of statements and their keyword: 4 PUSHBUTTON</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>1 label</source>
        <translation>1 Beschriftung</translation>
    </message>
    <message numerus="yes">
        <source>%n labels</source>
        <translation>
            <numerusform>%n Beschriftung</numerusform>
            <numerusform>%n Beschriftungen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 field</source>
        <translation>1 Feld</translation>
    </message>
    <message numerus="yes">
        <source>%n fields</source>
        <translation>
            <numerusform>%n Feld</numerusform>
            <numerusform>%n Felder</numerusform>
        </translation>
    </message>
    <message>
        <source>1 frame</source>
        <translation>1 Rahmen</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n Rahmen</numerusform>
            <numerusform>%n Rahmen</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported no labels, fields or frames</source>
        <translation>Keine Beschriftungen, Felder oder Rahmen importiert</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>Importiert: %1</translation>
    </message>
    <message>
        <source>Not part of a mask and left out: %1</source>
        <translation>Nicht Teil einer Maske und weggelassen: %1</translation>
    </message>
    <message>
        <source>Could not be read and left out: 1 control</source>
        <translation>Nicht lesbar und weggelassen: 1 Steuerelement</translation>
    </message>
    <message numerus="yes">
        <source>Could not be read and left out: %n controls</source>
        <translation>
            <numerusform>Nicht lesbar und weggelassen: %n Steuerelement</numerusform>
            <numerusform>Nicht lesbar und weggelassen: %n Steuerelemente</numerusform>
        </translation>
    </message>
    <message>
        <source>Not statements of a dialog and skipped: %1</source>
        <translation>Keine Anweisungen eines Dialogs und übersprungen: %1</translation>
    </message>
    <message>
        <source>Styles and ids a mask does not keep were left out of 1 control</source>
        <translation>Stile und IDs, die eine Maske nicht behält, wurden bei 1 Steuerelement weggelassen</translation>
    </message>
    <message numerus="yes">
        <source>Styles and ids a mask does not keep were left out of %n controls</source>
        <translation>
            <numerusform>Stile und IDs, die eine Maske nicht behält, wurden bei %n Steuerelement weggelassen</numerusform>
            <numerusform>Stile und IDs, die eine Maske nicht behält, wurden bei %n Steuerelementen weggelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>Styles a mask does not keep were left out of 1 control</source>
        <translation>Stile, die eine Maske nicht behält, wurden bei 1 Steuerelement weggelassen</translation>
    </message>
    <message numerus="yes">
        <source>Styles a mask does not keep were left out of %n controls</source>
        <translation>
            <numerusform>Stile, die eine Maske nicht behält, wurden bei %n Steuerelement weggelassen</numerusform>
            <numerusform>Stile, die eine Maske nicht behält, wurden bei %n Steuerelementen weggelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 text was changed to fit a mask</source>
        <translation>1 Text wurde passend für eine Maske geändert</translation>
    </message>
    <message numerus="yes">
        <source>%n texts were changed to fit a mask</source>
        <translation>
            <numerusform>%n Text wurde passend für eine Maske geändert</numerusform>
            <numerusform>%n Texte wurden passend für eine Maske geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was left out</source>
        <translation>Nichts wurde weggelassen</translation>
    </message>
</context>
<context>
    <name>kvf::ScriptSource</name>
    <message>
        <source>unterminated string</source>
        <translation>nicht abgeschlossene Zeichenkette</translation>
    </message>
    <message>
        <source>the end</source>
        <comment>what a message names where a value or a mark is expected</comment>
        <translation>das Ende</translation>
    </message>
    <message>
        <source>%1 at %2:%3</source>
        <comment>a #define and the file and line it stands at</comment>
        <translation>%1 in %2:%3</translation>
    </message>
    <message>
        <source>unterminated comment</source>
        <translation>nicht abgeschlossener Kommentar</translation>
    </message>
    <message>
        <source>#if without #endif</source>
        <translation>#if ohne #endif</translation>
    </message>
    <message>
        <source>%1 without #if is passed over</source>
        <translation>%1 ohne #if wird übergangen</translation>
    </message>
    <message>
        <source>%1 takes arguments: it cannot stand for a number</source>
        <translation>%1 nimmt Argumente: Es kann nicht für eine Zahl stehen</translation>
    </message>
    <message>
        <source>%1 is too long: it cannot stand for a number</source>
        <translation>%1 ist zu lang: Es kann nicht für eine Zahl stehen</translation>
    </message>
    <message>
        <source>%1 holds an unterminated string: it cannot stand for a number</source>
        <translation>%1 enthält eine nicht abgeschlossene Zeichenkette: Es kann nicht für eine Zahl stehen</translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <comment>a message and the #define it arose in</comment>
        <translation>%1 (in %2)</translation>
    </message>
    <message>
        <source>a division by 0</source>
        <translation>eine Division durch 0</translation>
    </message>
    <message>
        <source>the expression is nested too deeply</source>
        <translation>der Ausdruck ist zu tief verschachtelt</translation>
    </message>
    <message>
        <source>the negation of %1</source>
        <translation>die Negation von %1</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>&apos;)&apos; is expected, found %1</source>
        <translation>&apos;)&apos; wird erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>a number is expected, found %1</source>
        <translation>eine Zahl wird erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>the #define names take too long to work out</source>
        <translation>die #define-Namen aufzulösen dauert zu lange</translation>
    </message>
    <message>
        <source>%1 refers back to itself</source>
        <translation>%1 verweist auf sich selbst</translation>
    </message>
    <message>
        <source>%1 has no value</source>
        <translation>%1 hat keinen Wert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not defined</source>
        <translation>&apos;%1&apos; ist nicht definiert</translation>
    </message>
    <message>
        <source>#include needs a file name in double quotes or angle brackets; the line is passed over</source>
        <translation>#include braucht einen Dateinamen in doppelten Anführungszeichen oder spitzen Klammern; die Zeile wird übergangen</translation>
    </message>
    <message>
        <source>%1 is not found (looked in %2)</source>
        <translation>%1 wurde nicht gefunden (gesucht in %2)</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB and is not read</source>
        <translation>%1 ist größer als %2 MiB und wird nicht gelesen</translation>
    </message>
    <message>
        <source>%1 includes itself; it is not read again</source>
        <translation>%1 bindet sich selbst ein; die Datei wird nicht noch einmal gelesen</translation>
    </message>
    <message>
        <source>includes are nested more than %1 deep; %2 is not read</source>
        <translation>Einbindungen sind mehr als %1 Ebenen tief verschachtelt; %2 wird nicht gelesen</translation>
    </message>
    <message>
        <source>more than %1 files are included; %2 is not read</source>
        <translation>mehr als %1 Dateien werden eingebunden; %2 wird nicht gelesen</translation>
    </message>
    <message>
        <source>the included files are larger than %1 MiB together; %2 is not read</source>
        <translation>die eingebundenen Dateien sind zusammen größer als %1 MiB; %2 wird nicht gelesen</translation>
    </message>
    <message>
        <source>%1; the rest of the file is not read</source>
        <translation>%1; der Rest der Datei wird nicht gelesen</translation>
    </message>
</context>
<context>
    <name>uQZTools</name>
    <message>
        <source>The icon %1 cannot be read from the program&apos;s resources</source>
        <translation>Das Symbol %1 kann nicht aus den Ressourcen des Programms gelesen werden</translation>
    </message>
    <message>
        <source>The program&apos;s icon is missing from its resources</source>
        <translation>Das Symbol des Programms fehlt in seinen Ressourcen</translation>
    </message>
</context>
</TS>
