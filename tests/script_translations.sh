#!/usr/bin/env bash
# The translations keep up with the code: lupdate reads the sources, as the build's
# update_translations does, into a copy of each translations/*.ts, and the copy must hold a
# finished translation of every source text, and nothing else: no new or unfinished message,
# none whose text has left the code (vanished or obsolete). Each translation must also carry
# the placeholders of its source (%1 ... %9, and %n in each plural form), and the access keys
# (&) of the texts one menu or one dialog shows together must differ.
set -euo pipefail
exe="$1"
srcdir="$2"
build="$(cd "$(dirname "$exe")" && pwd)"
root_src="$(cd "$srcdir/.." && pwd)"

command -v perl >/dev/null || { echo "missing perl"; exit 1; }
[ -f "$build/translations/lupdate" ] || { echo "translations: $build/translations/lupdate is missing: run cmake"; exit 1; }
mapfile -t lupdate <"$build/translations/lupdate"
[ -x "${lupdate[0]}" ] || { echo "missing ${lupdate[0]} (package qt6-l10n-tools)"; exit 1; }

work="$(mktemp -d /tmp/kvf-translations-XXXXXX)"
trap 'rm -rf "$work"' EXIT

status=0
shopt -s nullglob
tsfiles=("$root_src"/translations/*.ts)
[ ${#tsfiles[@]} -gt 0 ] || { echo "translations: no translations/*.ts"; exit 1; }
for ts in "${tsfiles[@]}"; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    if ! "${lupdate[@]}" "@$build/translations/sources.lst" -ts "$copy" >"$work/lupdate.log" 2>&1; then
        cat "$work/lupdate.log"
        echo "translations: lupdate failed"
        exit 1
    fi
    # lupdate warns of a tr() it cannot place; such a text would be missing from the file.
    if grep -v -e '^Updating' -e 'Found [0-9]* source text' -e 'Kept [0-9]* obsolete' "$work/lupdate.log" | grep -q .; then
        cat "$work/lupdate.log"
        echo "translations: lupdate warned"
        status=1
    fi
    perl - "$copy" "$(basename "$ts")" <<'PERL' || status=1
use strict;
use warnings;
my ($path, $name) = @ARGV;
open(my $in, '<:encoding(UTF-8)', $path) or die "$path: $!";
local $/;
my $ts = <$in>;
binmode(STDOUT, ':encoding(UTF-8)');

sub unescape {
    my ($t) = @_;
    $t =~ s/&lt;/</g; $t =~ s/&gt;/>/g; $t =~ s/&quot;/"/g; $t =~ s/&apos;/'/g; $t =~ s/&amp;/&/g;
    return $t;
}
sub placeholders {
    my ($t) = @_;
    return join(' ', sort($t =~ /%([1-9n])/g));
}
# The character an "&" marks, in upper case; none for "&&" alone.
sub access_key {
    my ($t) = @_;
    while ($t =~ /&(.)/gs) {
        next if $1 eq '&';
        return uc($1);
    }
    return undef;
}

# The contexts whose captions one menu or one dialog shows together. A context with access
# keys must be among them, so that a new dialog is checked too.
my @groups = (
    ['MenuBar'], ['FileMenu'], ['ViewMenu'], ['EditMenu'], ['AlignMenu'], ['ToolsMenu'], ['HelpMenu'],
    ['TfrmSettings'], ['TfrmNotes'], ['TfrmAbout'], ['TfrmPropForm'],
    ['TPropItemDialog', 'TfrmPropLabel', 'TAlignmentButtons'], ['TPropItemDialog', 'TfrmPropEdit'], ['TPropItemDialog', 'TfrmPropFrame'],
    ['TPropItemDialog', 'TfrmPropItems', 'TAlignmentButtons'], ['CheckMaskWindow'], ['BackgroundPictureDialog'],
    ['UserPrompt'],
);
my %grouped = map { $_ => 1 } map { @$_ } @groups;

my ($messages, $bad) = (0, 0);
my %keys; # context => [[key, source, translation]]
while ($ts =~ m{<context>\s*<name>(.*?)</name>(.*?)</context>}gs) {
    my ($context, $body) = (unescape($1), $2);
    while ($body =~ m{<message( numerus="yes")?>(.*?)</message>}gs) {
        my ($numerus, $message) = ($1, $2);
        ++$messages;
        my ($source) = $message =~ m{<source>(.*?)</source>}s;
        $source = unescape($source);
        my ($attributes, $translation) = $message =~ m{<translation([^>]*)>(.*?)</translation>}s;
        ($attributes, $translation) = ($message =~ m{<translation([^>]*)/>}s, '') unless defined $attributes;
        my $shown = "$context: \"" . substr($source, 0, 70) . '"';
        if ($attributes =~ /type="(unfinished|vanished|obsolete)"/) {
            my $kind = $1;
            $kind = 'new or unfinished' if $kind eq 'unfinished';
            print "$name: $kind: $shown\n";
            ++$bad;
            next;
        }
        my @forms = $numerus ? map { unescape($_) } ($translation =~ m{<numerusform>(.*?)</numerusform>}gs)
                             : (unescape($translation));
        if (!@forms || grep { $_ eq '' } @forms) {
            print "$name: empty translation: $shown\n";
            ++$bad;
            next;
        }
        for my $form (@forms) {
            if (placeholders($form) ne placeholders($source)) {
                print "$name: placeholders differ: $shown -> \"$form\"\n";
                ++$bad;
            }
        }
        my $key = access_key($forms[0]);
        push @{ $keys{$context} }, [$key, $source, $forms[0]] if defined $key;
    }
}
for my $context (sort keys %keys) {
    next if $grouped{$context};
    print "$name: $context has access keys but no group in script_translations.sh\n";
    ++$bad;
}
for my $group (@groups) {
    my %seen;
    for my $entry (map { @{ $keys{$_} // [] } } @$group) {
        my ($key, $source, $translation) = @$entry;
        if (my $other = $seen{$key}) {
            print "$name: access key $key twice in @$group: \"$other\" and \"$translation\"\n";
            ++$bad;
        }
        $seen{$key} = $translation;
    }
}
print "$name: $messages messages, $bad problems\n";
exit($bad || !$messages ? 1 : 0);
PERL
done
exit $status
