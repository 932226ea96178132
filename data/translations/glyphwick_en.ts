<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CharsetBitmap</name>
    <message numerus="yes">
        <source>it lacks the bottom %n of its %1 rows of pixels</source>
        <translation>
            <numerusform>it lacks the bottom row of its %1 rows of pixels</numerusform>
            <numerusform>it lacks the bottom %n of its %1 rows of pixels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it lacks the top %n of its %1 rows of pixels</source>
        <translation>
            <numerusform>it lacks the top row of its %1 rows of pixels</numerusform>
            <numerusform>it lacks the top %n of its %1 rows of pixels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameFontLoader</name>
    <message numerus="yes">
        <source>its CONCHARS lump is %1 bytes, not %2 (128 x 128)</source>
        <translation>
            <numerusform>its CONCHARS lump is %1 byte, not %2 (128 x 128)</numerusform>
            <numerusform>its CONCHARS lump is %1 bytes, not %2 (128 x 128)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it is %1 bytes, not %2 (256 x 128)</source>
        <translation>
            <numerusform>it is %1 byte, not %2 (256 x 128)</numerusform>
            <numerusform>it is %1 bytes, not %2 (256 x 128)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameModes</name>
    <message numerus="yes">
        <source>Skipped %n places while looking for the %1 font: %2</source>
        <translation>
            <numerusform>Skipped %n place while looking for the %1 font: %2</numerusform>
            <numerusform>Skipped %n places while looking for the %1 font: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>The name had no room for the last %n glyphs of the pasted text; they were left out.</source>
        <translation>
            <numerusform>The name had no room for the last glyph of the pasted text; it was left out.</numerusform>
            <numerusform>The name had no room for the last %n glyphs of the pasted text; they were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters of the pasted text have no glyph in this mode and were left out.</source>
        <translation>
            <numerusform>%n character of the pasted text has no glyph in this mode and was left out.</numerusform>
            <numerusform>%n characters of the pasted text have no glyph in this mode and were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the first line of the pasted text was pasted; the %n lines after it were left out.</source>
        <translation>
            <numerusform>Only the first line of the pasted text was pasted; the line after it was left out.</numerusform>
            <numerusform>Only the first line of the pasted text was pasted; the %n lines after it were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n control characters of the pasted text were left out.</source>
        <translation>
            <numerusform>%n control character of the pasted text was left out.</numerusform>
            <numerusform>%n control characters of the pasted text were left out.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameCheckLine</name>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameOpener</name>
    <message numerus="yes">
        <source>%n characters of the name have no glyph in this mode and were left out.</source>
        <translation>
            <numerusform>%n character of the name has no glyph in this mode and was left out.</numerusform>
            <numerusform>%n characters of the name have no glyph in this mode and were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The name is longer than %1 slots: the last %n glyphs were left out.</source>
        <translation>
            <numerusform>The name is longer than %1 slots: the last glyph was left out.</numerusform>
            <numerusform>The name is longer than %1 slots: the last %n glyphs were left out.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PakArchive</name>
    <message numerus="yes">
        <source>it is too short for a PAK archive (%1 bytes)</source>
        <translation>
            <numerusform>it is too short for a PAK archive (%1 byte)</numerusform>
            <numerusform>it is too short for a PAK archive (%1 bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its directory (%1 bytes at byte %2) lies outside the archive&apos;s %3 bytes</source>
        <translation>
            <numerusform>its directory (%1 byte at byte %2) lies outside the archive&apos;s %3 bytes</numerusform>
            <numerusform>its directory (%1 bytes at byte %2) lies outside the archive&apos;s %3 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its entry &quot;%1&quot; (%2 bytes at byte %3) points past the end of the archive&apos;s %4 bytes</source>
        <translation>
            <numerusform>its entry &quot;%1&quot; (%2 byte at byte %3) points past the end of the archive&apos;s %4 bytes</numerusform>
            <numerusform>its entry &quot;%1&quot; (%2 bytes at byte %3) points past the end of the archive&apos;s %4 bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PcxImage</name>
    <message numerus="yes">
        <source>its picture data ends after %1 of %2 rows</source>
        <translation>
            <numerusform>its picture data ends after %1 of %2 row</numerusform>
            <numerusform>its picture data ends after %1 of %2 rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it is too short for a PCX picture with a palette (%1 bytes)</source>
        <translation>
            <numerusform>it is too short for a PCX picture with a palette (%1 byte)</numerusform>
            <numerusform>it is too short for a PCX picture with a palette (%1 bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its rows of %1 bytes are shorter than its width %2</source>
        <translation>
            <numerusform>its rows of %1 byte are shorter than its width %2</numerusform>
            <numerusform>its rows of %1 bytes are shorter than its width %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Pk3Archive</name>
    <message numerus="yes">
        <source>its entry %1 ends after %2 of the %3 bytes it declares</source>
        <translation>
            <numerusform>its entry %1 ends after %2 of the %3 byte it declares</numerusform>
            <numerusform>its entry %1 ends after %2 of the %3 bytes it declares</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadDevice</name>
    <message numerus="yes">
        <source>the data ends early (%1 of %2 bytes at byte %3)</source>
        <translation>
            <numerusform>the data ends early (%1 of %2 byte at byte %3)</numerusform>
            <numerusform>the data ends early (%1 of %2 bytes at byte %3)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TgaImage</name>
    <message numerus="yes">
        <source>it is too short for a TGA picture (%1 bytes)</source>
        <translation>
            <numerusform>it is too short for a TGA picture (%1 byte)</numerusform>
            <numerusform>it is too short for a TGA picture (%1 bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it ends inside its image ID field (%1 bytes)</source>
        <translation>
            <numerusform>it ends inside its image ID field (%1 byte)</numerusform>
            <numerusform>it ends inside its image ID field (%1 bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its pixels end early (%1 of %2 bytes)</source>
        <translation>
            <numerusform>its pixels end early (%1 of %2 byte)</numerusform>
            <numerusform>its pixels end early (%1 of %2 bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its run-length data ends after %1 of %2 pixels</source>
        <translation>
            <numerusform>its run-length data ends after %1 of %2 pixel</numerusform>
            <numerusform>its run-length data ends after %1 of %2 pixels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Wad2File</name>
    <message numerus="yes">
        <source>its lump table (%1 entries at byte %2) lies outside the file&apos;s %3 bytes</source>
        <translation>
            <numerusform>its lump table (%1 entry at byte %2) lies outside the file&apos;s %3 bytes</numerusform>
            <numerusform>its lump table (%1 entries at byte %2) lies outside the file&apos;s %3 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its lump &quot;%1&quot; (%2 bytes at byte %3) points past the end of the file&apos;s %4 bytes</source>
        <translation>
            <numerusform>its lump &quot;%1&quot; (%2 byte at byte %3) points past the end of the file&apos;s %4 bytes</numerusform>
            <numerusform>its lump &quot;%1&quot; (%2 bytes at byte %3) points past the end of the file&apos;s %4 bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyphwick::EveryGameWindow</name>
    <message numerus="yes">
        <source>%1 keeps %n bytes</source>
        <translation>
            <numerusform>%1 keeps %n byte</numerusform>
            <numerusform>%1 keeps %n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs missing</source>
        <translation>
            <numerusform>%n glyph missing</numerusform>
            <numerusform>%n glyphs missing</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs take the nearest colour this game has</source>
        <translation>
            <numerusform>%n glyph takes the nearest colour this game has</numerusform>
            <numerusform>%n glyphs take the nearest colour this game has</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyphwick::GradientPanel</name>
    <message numerus="yes">
        <source>%n colour step(s)</source>
        <translation>
            <numerusform>%n colour step</numerusform>
            <numerusform>%n colour steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quake charsets colour a glyph by its half: each glyph takes the white or the brown copy, and a digit also the gold one, whichever lies nearest the gradient. %n colour step(s).</source>
        <translation>
            <numerusform>Quake charsets colour a glyph by its half: each glyph takes the white or the brown copy, and a digit also the gold one, whichever lies nearest the gradient. %n colour step.</numerusform>
            <numerusform>Quake charsets colour a glyph by its half: each glyph takes the white or the brown copy, and a digit also the gold one, whichever lies nearest the gradient. %n colour steps.</numerusform>
        </translation>
    </message>
</context>
</TS>
