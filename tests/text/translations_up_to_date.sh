#!/bin/sh
# Fails when a text of the catalogue is missing from a translation file, or a translation file
# holds a text the catalogue no longer has: lupdate, run on copies, would mark the first
# unfinished and the second vanished.
# Arguments: the lupdate program, the catalogue source, the folder of the .ts files.
set -eu
lupdate=$1
source=$2
folder=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for file in "$folder"/vigilo_*.ts; do
    name=$(basename "$file")
    cp "$file" "$work/$name"
    if [ "$name" = vigilo_en.ts ]; then
        # The source language keeps only its plural forms.
        "$lupdate" -silent -locations none -pluralonly "$source" -ts "$work/$name"
    else
        "$lupdate" -silent -locations none "$source" -ts "$work/$name"
    fi
    if grep -n -B3 -E 'type="(unfinished|vanished|obsolete)"' "$work/$name"; then
        echo "$name: texts above differ from $source; run lupdate as the README's Translations section says, then translate them" >&2
        status=1
    fi
done
exit $status
