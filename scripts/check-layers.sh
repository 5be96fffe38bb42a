#!/usr/bin/env bash
# Checks that every library under src/ includes only itself and the layers beneath it, and that
# the toolkit-free libraries stay free of Qt and SDL:
#
#   gfx <- album <- book;  gfx <- transitions;  gfx <- swf (the players edit movies with it)
#   bookview (QtGui only) <- players (the only place for SDL) <- pageobjects
#     <- slideshow, photoview (never the main window) <- viewer
#   bookview <- video (the export draws as the windows do, without them)
#   bookview <- webbook (the web export, likewise; its engine/ uses only gfx and transitions)
#   cli: the libraries, bookview and video (render and export, in ebk-draw); never the windows. ebk itself
#   (everything in cli/ but render/) loads no Qt.
#
# Usage: check-layers.sh SRC_DIR [QTWIDGETS_INCLUDE_DIR]. With the QtWidgets header folder, a
# QtWidgets header in a library that must draw without widgets is a fault too.
set -euo pipefail

src=$1
widgets=${2:-}

core="gfx album book transitions"
declare -A allowed=(
  [gfx]="gfx"
  [album]="gfx album"
  [transitions]="gfx transitions"
  [book]="gfx album book"
  [swf]="gfx swf"
  [bookview]="$core bookview"
  [video]="$core bookview video"
  [players]="$core swf bookview players"
  [pageobjects]="$core swf bookview players pageobjects"
  [slideshow]="$core swf bookview players pageobjects slideshow"
  [photoview]="$core swf bookview players pageobjects photoview"
  [viewer]="$core swf bookview players pageobjects slideshow photoview viewer"
  [webbook]="$core bookview webbook"
  [cli]="$core bookview video webbook cli"
)
toolkit_free=" gfx album book transitions swf "
without_widgets=" bookview video webbook cli "

# One pass of awk over every include line of every source: file, line number, text.
grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' "$src" |
  awk -v src="$src/" -v widgets="$widgets" -v toolkit_free="$toolkit_free" \
    -v without_widgets="$without_widgets" -v rules="$(for l in "${!allowed[@]}"; do echo "$l:${allowed[$l]}"; done)" '
  BEGIN {
    n = split(rules, lines, "\n")
    for (i = 1; i <= n; ++i) {
      split(lines[i], parts, ":")
      allowed[parts[1]] = " " parts[2] " "
    }
  }
  function fault(text) { print text > "/dev/stderr"; ++faults }
  {
    colon = index($0, ":"); file = substr($0, 1, colon - 1); rest = substr($0, colon + 1)
    colon = index(rest, ":"); text = substr(rest, colon + 1)
    relative = substr(file, length(src) + 1)
    library = relative; sub(/\/.*/, "", library)
    if (!(library in allowed)) {
      if (!(library in reported)) fault("src/" library ": a library without a layering rule (add it to check-layers.sh)")
      reported[library] = 1
      next
    }
    if (match(text, /include[[:space:]]*"[a-z_]+\//)) {
      layer = substr(text, RSTART, RLENGTH); sub(/^include[[:space:]]*"/, "", layer); sub(/\/$/, "", layer)
      if (index(allowed[library], " " layer " ") == 0) fault(relative ": includes the layer " layer ": " text)
    }
    if (match(text, /include[[:space:]]*<[^>]+>/)) {
      header = substr(text, RSTART, RLENGTH); sub(/^include[[:space:]]*</, "", header); sub(/>$/, "", header)
      if (header ~ /^Q/) {
        if (index(toolkit_free, " " library " ")) fault(relative ": a toolkit-free library includes Qt: " text)
        else if (library == "cli" && relative !~ /^cli\/render\//)
          fault(relative ": ebk itself loads no Qt (drawing commands live in cli/render): " text)
        else if (index(without_widgets, " " library " ") && widgets != "") {
          name = header; sub(/^QtWidgets\//, "", name)
          if (header ~ /^QtWidgets\// || system("test -e \"" widgets "/" name "\"") == 0)
            fault(relative ": draws without widgets but includes a QtWidgets header: " text)
        }
      } else if (header ~ /^SDL/ && library != "players") fault(relative ": only the players use SDL: " text)
    }
  }
  END {
    if (faults) { print "check-layers: " faults " include(s) against the layering" > "/dev/stderr"; exit 1 }
    print "check-layers: every library includes only the layers beneath it"
  }'
