<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlignMenu</name>
    <message>
        <source>&amp;Left edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Top edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bottom edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre &amp;horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre &amp;vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same &amp;width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same h&amp;eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same &amp;size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space &amp;across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space &amp;down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size to te&amp;xt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre in &amp;form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckMaskWindow</name>
    <message>
        <source>Field %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings of the check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check found nothing wrong.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>field</source>
        <comment>in a step&apos;s name: Move field</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frame</source>
        <comment>in a step&apos;s name: Move frame</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>label</source>
        <comment>in a step&apos;s name: Move label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <comment>in a step&apos;s name: Move 3 items</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dupl&amp;icate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a &amp;label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a &amp;field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a f&amp;rame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ali&amp;gn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorActions</name>
    <message>
        <source>%1 %2</source>
        <comment>Undo or Redo and the step it takes: &amp;Undo Move label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Undo or Redo and the step it takes: Undo Move label</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorCommands</name>
    <message>
        <source>Align left edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align top edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align bottom edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path leads round in a circle of symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for the file-type registration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1 for the file-type registration: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove %1 of the file-type registration: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import dialog...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVFEdit</name>
    <message>
        <source>Usage: kvfedit [FILE]
       kvfedit --check [--strict] FILE...
       kvfedit --convert IN OUT
       kvfedit --import RCFILE [--include DIR]... [DIALOGNAME] OUT
       kvfedit --import RCFILE [--include DIR]... --all [--force] OUTDIR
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
  --version         print the program&apos;s version
  --help            print this text
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no line of this file is a mask&apos;s header (a line with DIALOG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kvfedit: 1 existing file was left as it was: --force replaces them</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>kvfedit: %n existing files were left as they were: --force replaces them</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaskCheck</name>
    <message>
        <source>The field %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frame &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field %1</source>
        <comment>after of, before, under</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the frame &quot;%1&quot;</source>
        <comment>after of, before, under</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the label &quot;%1&quot;</source>
        <comment>after of, before, under</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another field before it is named %1 too: the program that fills the mask cannot tell them apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No label stands right before %1 in the file&apos;s order: no access key reaches it, and a screen reader gives it no name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access key %1 of %2 is the key of %3 too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access key %1 of %2 leads to no field: the next item in the file&apos;s order is not a field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no size (%2 × %3 pixels): nobody will see it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lies wholly outside the form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lies partly outside the form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is hidden under %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text of %1 needs %2 pixels, but the label is %3 wide: the finished dialog will cut it off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same access key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key leads nowhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field without label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside the form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text cut off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaskEditor</name>
    <message>
        <source>Edit %1</source>
        <comment>a step: Edit label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <comment>a step, with what it acts on after it: Duplicate label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set order</source>
        <comment>a step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre in form</source>
        <comment>a step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1</source>
        <comment>a step: Move label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize %1</source>
        <comment>a step: Resize label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a step: what is done (Paste, Duplicate) and what it is done to (label, 3 items)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the pasted text: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pasted text holds no line of a label, a field or a frame: nothing was pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaskFile</name>
    <message>
        <source>&apos;%1&apos; is out of range: a mask&apos;s positions and sizes lie between %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaskImport</name>
    <message>
        <source>it is the resource script being imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1, which the resource script includes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (dialog &quot;%2&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a symbolic link, which is not written through</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is no regular file (a folder, a pipe or a device) and is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file of this name exists and is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a mask file and what its import took</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote 1 mask to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n masks to %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Wrote %1 of 1 mask to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Wrote %1 of %n masks to %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: there is no dialog named %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n dialogs; name the one to import: %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MaskReader</name>
    <message>
        <source>The font name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file begins with the byte-order mark of UTF-8, but this line holds bytes that are no UTF-8; they are read as U+FFFD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this line holds UTF-8 text beside bytes that are no UTF-8, so the file is read as Windows-1252: the line shows as &quot;%1&quot; and is kept as it is in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this line holds UTF-8 text, but the file is read as Windows-1252, since line %1 is no UTF-8: the line shows as &quot;%2&quot; and is kept as it is in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; it is changed to fit a mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line does not stand in a mask as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n lines do not stand in a mask as they are</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>after the warnings named</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MaskRules</name>
    <message>
        <source>a line break</source>
        <comment>what a text holds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a tab</source>
        <comment>what a text holds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the control character U+%1</source>
        <comment>what a text holds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2, which a mask file cannot keep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds an incomplete character (U+%2), which no file can keep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too long: a mask keeps at most %2 bytes of it, and this one has %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field needs a name: the file cannot keep a field without one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be a field&apos;s name: the file does not keep blanks at its ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be a field&apos;s name: the file cannot keep a comma in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be a font&apos;s name: the file cannot keep a comma in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form&apos;s width must be at least %1 pixels: a mask cannot keep %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form&apos;s height must be at least %1 pixels: a mask cannot keep %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font&apos;s size must be %1 to %2 points: %3 cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>Cannot write the recovery copy %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1 for recovery copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot lock the recovery copy %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>%1 leads round in a circle of symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be reached (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, more than settings ever take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings cannot be stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SurfaceAccessible</name>
    <message>
        <source>Mask &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame &quot;%1&quot; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label &quot;%1&quot; %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SurfaceInput</name>
    <message>
        <source>Bring %1 to front</source>
        <comment>a step: Bring label to front</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize %1</source>
        <comment>a step: Resize label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1</source>
        <comment>a step: Move label</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPropItemDialog</name>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The caption</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVersionView</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Path not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File too large: files of more than %1 MiB are not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is a symbolic link, which is not written through</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WWW:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>KVF files (*.kvf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource scripts (*.rc *.dlg);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize form</source>
        <comment>a step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size %1 to text</source>
        <comment>a step: Size label to text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut %1</source>
        <comment>a step: Cut label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>a step, with what it acts on after it: Paste label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KVF mask not saved. Save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 exists already. Replace it? Its present content is kept as a .BAK copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 exists already. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current KVF form not saved. Do you want to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>(%n more lines in the details)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Import dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 holds %n dialogs. Import which ones? Several become mask files in a folder.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds 1 dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders of included files, after the script&apos;s own (separated by ;):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mask&apos;s file exists already:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n masks&apos; files exist already:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n more in the details)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Replace it? No writes the other masks and leaves it as it is. Replaced, it is kept as a .BAK copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace it? No writes the other masks and leaves it as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace them? No writes the other masks and leaves these as they are. Replaced, each is kept as a .BAK copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace them? No writes the other masks and leaves these as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor ended without saving a new mask. A recovery copy of it was kept at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor ended without saving &quot;%1&quot;. A recovery copy of it was kept at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has changed since: saving the restored mask will ask before it replaces the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 was changed by another program since it was read or saved. Overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was changed by another program. Reload it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes to the mask that are not saved will be lost. Reload the file anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add label</source>
        <comment>a step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add field</source>
        <comment>a step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add frame</source>
        <comment>a step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <comment>a step: Delete label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Dialog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmNotes</name>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the notes describing the KVF file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note in line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit notes</source>
        <comment>a step</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmPropEdit</name>
    <message>
        <source>Edit field properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmPropForm</name>
    <message>
        <source>Form properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit form</source>
        <comment>a step</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmPropFrame</name>
    <message>
        <source>Edit frame properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmPropLabel</name>
    <message>
        <source>Label properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster step:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mark labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make &amp;BAK copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicking an item keeps the file&apos;s order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid raster step: it must be 1 or more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>New KVF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open KVF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save KVF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View / Edit properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes / remarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the control</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserPrompt</name>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mark labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show ra&amp;ster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chec&amp;k mask</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kvf::Lists</name>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kvf::MaskLines</name>
    <message>
        <source>width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this line stands inside the /* comment */ that begins in line %1, but it is read as part of the mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a /* comment */ begins here; it is not kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text after the /* comment */ is not read: a line that begins with /* is passed over whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the /* comment */ is not kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not read: the keywords of a mask are written in capitals (%2), and this line is not kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the first %1 bytes of this line&apos;s values are read; the rest is lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this line stands after END; it is read as part of the mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a second dialog begins here: its size replaces the size in line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a second caption: it replaces the caption in line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a second font: it replaces the font in line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line gives no %1: its default is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line gives no %1: their defaults are taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the position %1 is not kept: a mask always stands at 0, 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the identifier %1 is not kept: a frame&apos;s is always ID_STATIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the identifier %1 is not kept: a label&apos;s is always ID_STATIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the flags %1 are not kept: a field keeps ES_READONLY alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the values after the face are not kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the values after the flags are not kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the values after the height are not kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text ends before END: the file may have been cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this line is not part of a mask and is not kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not part of a mask and is not kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a number of lines and the statement they hold: 2 PUSHBUTTON</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 other line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line of the pasted text is not part of a mask and cannot be pasted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the pasted text are not part of a mask and cannot be pasted: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 line of this file is not part of a mask and will not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n lines of this file are not part of a mask and will not be saved: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a Ctrl+Z character ends the reading here: the %n bytes after it are not read</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other lines</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kvf::Number</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kvf::ResourceScript</name>
    <message>
        <source>a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n line breaks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>a NUL character</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n NUL characters</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n control characters</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in it became a blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in it became blanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in its text became a blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in its text became blanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in its name became a blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in its name became blanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in its face name became a blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in its face name became blanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut to %1 of its %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its text is cut to %1 of its %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name is cut to %1 of its %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its face name is cut to %1 of its %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <comment>what became blanks in a text, and how it is cut</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the note %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs x, y, width and height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the dialog&apos;s size cannot be worked out (%1); it gets the default size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the dialog has no BEGIN: it has no controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAPTION needs a text in double quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FONT needs a size and a face name in double quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LANGUAGE needs a language and a sublanguage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a statement of a dialog; it is skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2 is skipped</source>
        <comment>a message and the statement it is about</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the dialog&apos;s BEGIN has no END</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a control statement; it is skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is left out: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a statement and what was changed of its text</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs at least %2 values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the help id %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the id %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the style %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the styles %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is not kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 are not kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not known)</source>
        <comment>a style&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (cannot be worked out)</source>
        <comment>a style</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;{&apos; without &apos;}&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 without END</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the statement&apos;s block ends with the dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many values for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number is expected, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 goes beyond 32 bits: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is out of range for a position or size (-32768 to 32767)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the id of a field cannot be a text in double quotes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTROL needs a class name, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds more than %1 dialogs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds no DIALOG or DIALOGEX statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file has no dialog number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no dialog named %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a number of statements and their keyword: 4 PUSHBUTTON</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 label</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n labels</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 field</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n fields</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Imported no labels, fields or frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not part of a mask and left out: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not be read and left out: 1 control</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Could not be read and left out: %n controls</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not statements of a dialog and skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styles and ids a mask does not keep were left out of 1 control</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Styles and ids a mask does not keep were left out of %n controls</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Styles a mask does not keep were left out of 1 control</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Styles a mask does not keep were left out of %n controls</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 text was changed to fit a mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n texts were changed to fit a mask</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was left out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kvf::ScriptSource</name>
    <message>
        <source>unterminated string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end</source>
        <comment>what a message names where a value or a mark is expected</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2:%3</source>
        <comment>a #define and the file and line it stands at</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unterminated comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#if without #endif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 without #if is passed over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes arguments: it cannot stand for a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too long: it cannot stand for a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds an unterminated string: it cannot stand for a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (in %2)</source>
        <comment>a message and the #define it arose in</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a division by 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the expression is nested too deeply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the negation of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;)&apos; is expected, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number is expected, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the #define names take too long to work out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 refers back to itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#include needs a file name in double quotes or angle brackets; the line is passed over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not found (looked in %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB and is not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 includes itself; it is not read again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>includes are nested more than %1 deep; %2 is not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 files are included; %2 is not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the included files are larger than %1 MiB together; %2 is not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the rest of the file is not read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>uQZTools</name>
    <message>
        <source>The icon %1 cannot be read from the program&apos;s resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s icon is missing from its resources</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
