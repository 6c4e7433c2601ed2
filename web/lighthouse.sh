#!/usr/bin/env bash
# Measures the built page (scripts/web --lighthouse) with Lighthouse in its mobile mode, driving
# Debian's Chromium, and prints the scores and the loading figures. A benchmark, not a test.
#   web/lighthouse.sh build/web
# Lighthouse comes from npm into build/web-deps/lighthouse, pinned, once; it downloads no browser.
set -euo pipefail
site=$1
tool=build/web-deps/lighthouse
if [ ! -x "$tool/node_modules/.bin/lighthouse" ]; then
  mkdir -p "$tool"
  (cd "$tool" && npm install --silent --no-audit --no-fund lighthouse@12.2.3 >/dev/null)
  echo "lighthouse: installed lighthouse 12.2.3 in $tool"
fi

coproc SERVER { exec python3 web/serve.py "$site" 0; }
trap 'kill "$SERVER_PID" 2>/dev/null || true' EXIT
read -r line <&"${SERVER[0]}"
url=$(grep -o 'http://[^ ]*' <<<"$line")

report=build/web-test/lighthouse.json
mkdir -p build/web-test
CHROME_PATH=${CHROMIUM:-/usr/bin/chromium} "$tool/node_modules/.bin/lighthouse" "$url" --quiet \
  --form-factor=mobile --only-categories=performance,accessibility,best-practices,seo,pwa \
  --chrome-flags="--headless=new --no-sandbox --use-gl=swiftshader --enable-unsafe-swiftshader --mute-audio" \
  --output=json --output-path="$report" || true
node -e '
const r = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
for (const c of Object.values(r.categories)) console.log(`${c.title}: ${c.score}`);
for (const id of ["first-contentful-paint", "largest-contentful-paint", "speed-index", "total-blocking-time",
  "mainthread-work-breakdown", "total-byte-weight"]) {
  const a = r.audits[id];
  if (a) console.log(`  ${a.title}: ${a.displayValue || a.score}`);
}
for (const c of Object.values(r.categories))
  for (const ref of c.auditRefs)
    if (ref.weight > 0 && r.audits[ref.id].score !== null && r.audits[ref.id].score < 1)
      console.log(`  below par (${c.title}): ${r.audits[ref.id].title}`);
' "$report"
echo "lighthouse: the whole report is in $report"
