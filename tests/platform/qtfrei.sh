#!/bin/sh
# The platform's public headers and everything in shell and wizard name no Qt header: the layers
# above the platform speak to it in plain C++ only.
cd "$1" || exit 2
treffer=$(grep -lE '#[[:space:]]*include[[:space:]]*[<"]Q' src/platform/*.h $(ls -d src/shell src/wizard 2>/dev/null) -r 2>/dev/null)
if [ -n "$treffer" ]; then
  echo "Qt-Header außerhalb der Plattform: $treffer"
  exit 1
fi
