#!/usr/bin/env bash
# Prints the first source of this machine's apt for a suite (bookworm, trixie…), read from its
# lists in either format; prints nothing when apt has none.
# Usage: tools/apt-mirror.sh <suite>
set -euo pipefail
if [[ $# -ne 1 ]]; then
    echo "usage: $0 <suite>" >&2
    exit 2
fi
suite=$1
{
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f $file ]] || continue
        # deb [options] URI suite components...
        awk -v suite="$suite" '$1 == "deb" { i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                                            if ($(i + 1) == suite) { print $i; exit } }' "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] || continue
        # Stanzas of Types, URIs and Suites fields, separated by blank lines.
        awk -v RS= -v suite="$suite" '{ types = uris = suites = ""
                      n = split($0, lines, "\n")
                      for (l = 1; l <= n; l++) {
                          if (lines[l] ~ /^Types:/) types = " " substr(lines[l], 7) " "
                          if (lines[l] ~ /^URIs:/) uris = substr(lines[l], 6)
                          if (lines[l] ~ /^Suites:/) suites = " " substr(lines[l], 8) " "
                      }
                      gsub(/[ \t]+/, " ", suites)
                      if (types ~ / deb / && index(suites, " " suite " ")) { split(uris, u, " "); print u[1]; exit } }' "$file"
    done
} | head -n 1
