# Keeps the glyphs whose ENCODING is listed in KEEP (comma separated, decimal or
# 0x hex) and optionally renames the font (FAMILY, FOUNDRY): the renamed copy
# must not carry a reserved font name of its source.
# Usage: awk -v KEEP=32-126,160-255,8364 -v FAMILY=Name -v FOUNDRY=Name -f subset-bdf.awk in.bdf > out.bdf
function num(s,   v, i) {
  if (s !~ /^0x/) return s + 0
  v = 0
  for (i = 3; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", tolower(substr(s, i, 1))) - 1
  return v
}
BEGIN {
  n = split(KEEP, parts, ",")
  for (i = 1; i <= n; i++) {
    if (split(parts[i], r, "-") == 2) { for (c = num(r[1]); c <= num(r[2]); c++) keep[c] = 1 }
    else keep[num(parts[i])] = 1
  }
  in_header = 1; kept = 0
}
in_header && /^CHARS / { in_header = 0; next }
in_header {
  if (FAMILY != "" && $1 == "FAMILY_NAME") $0 = "FAMILY_NAME \"" FAMILY "\""
  if (FOUNDRY != "" && $1 == "FOUNDRY") $0 = "FOUNDRY \"" FOUNDRY "\""
  if (FAMILY != "" && $1 == "FONT") {
    split($2, x, "-"); x[2] = (FOUNDRY != "" ? FOUNDRY : x[2]); x[3] = FAMILY
    s = ""; for (i = 2; i <= 15; i++) s = s "-" x[i]
    $0 = "FONT " s
  }
  header = header $0 "\n"; next
}
/^STARTCHAR/ { block = ""; enc = -1 }
{ block = block $0 "\n" }
/^ENCODING/ { enc = $2 + 0 }
/^ENDCHAR/ { if (enc in keep) { body = body block; kept++ } }
END { printf "%sCHARS %d\n%sENDFONT\n", header, kept, body }
