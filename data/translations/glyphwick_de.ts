<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AppSettings</name>
    <message>
        <source>the settings file &quot;%1&quot; is not a settings file</source>
        <translation>die Einstellungsdatei „%1“ ist keine Einstellungsdatei</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; cannot be written: %2</source>
        <translation>die Einstellungsdatei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>no temporary folder (%1)</source>
        <translation>es gibt keinen Ordner für temporäre Dateien (%1)</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>es ist keine Einstellungsdatei</translation>
    </message>
    <message>
        <source>the settings cannot be written</source>
        <translation>die Einstellungen können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>CharacterMap</name>
    <message>
        <source>no text</source>
        <translation>kein Text</translation>
    </message>
    <message>
        <source>%1, char number %2</source>
        <translation>%1, Zeichen Nr. %2</translation>
    </message>
</context>
<context>
    <name>CharsetBitmap</name>
    <message>
        <source>the picture is too large (%1 x %2 pixels)</source>
        <translation>das Bild ist zu groß (%1 x %2 Pixel)</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>the file is damaged: it holds none of its pixels</source>
        <translation>die Datei ist beschädigt: sie enthält keines ihrer Pixel</translation>
    </message>
    <message>
        <source>the file is damaged: its %1 x %2 pixels need %3, and it holds %4</source>
        <translation>die Datei ist beschädigt: ihre %1 x %2 Pixel brauchen %3, sie enthält aber nur %4</translation>
    </message>
    <message numerus="yes">
        <source>it lacks the bottom %n of its %1 rows of pixels</source>
        <translation>
            <numerusform>ihr fehlt die unterste ihrer %1 Pixelzeilen</numerusform>
            <numerusform>ihr fehlen die untersten %n ihrer %1 Pixelzeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it lacks the top %n of its %1 rows of pixels</source>
        <translation>
            <numerusform>ihr fehlt die oberste ihrer %1 Pixelzeilen</numerusform>
            <numerusform>ihr fehlen die obersten %n ihrer %1 Pixelzeilen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ColorList</name>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>GameColours</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Half white</source>
        <translation>Halbweiß</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Medium grey</source>
        <translation>Mittelgrau</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Light grey 2</source>
        <translation>Hellgrau 2</translation>
    </message>
    <message>
        <source>Medium green</source>
        <translation>Mittelgrün</translation>
    </message>
    <message>
        <source>Medium yellow</source>
        <translation>Mittelgelb</translation>
    </message>
    <message>
        <source>Medium blue</source>
        <translation>Mittelblau</translation>
    </message>
    <message>
        <source>Medium red</source>
        <translation>Mittelrot</translation>
    </message>
    <message>
        <source>Medium orange</source>
        <translation>Mittelorange</translation>
    </message>
    <message>
        <source>Light orange</source>
        <translation>Hellorange</translation>
    </message>
    <message>
        <source>Medium cyan</source>
        <translation>Mittelcyan</translation>
    </message>
    <message>
        <source>Medium purple</source>
        <translation>Mittellila</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Steel blue</source>
        <translation>Stahlblau</translation>
    </message>
    <message>
        <source>Pale green</source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Karminrot</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Ochre</source>
        <translation>Ocker</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Pale yellow</source>
        <translation>Blassgelb</translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
</context>
<context>
    <name>GameFileSearch</name>
    <message>
        <source>it is neither a PAK nor a pk3 (zip) archive</source>
        <translation>es ist weder ein PAK- noch ein pk3-Archiv (zip)</translation>
    </message>
    <message>
        <source> in </source>
        <translation> in </translation>
    </message>
    <message>
        <source>the folder cannot be read (permission denied)</source>
        <translation>der Ordner kann nicht gelesen werden (Zugriff verweigert)</translation>
    </message>
</context>
<context>
    <name>GameFontLoader</name>
    <message>
        <source>the font is %1 x %2 pixels, not 256 x 256</source>
        <translation>die Schrift ist %1 x %2 Pixel groß, nicht 256 x 256</translation>
    </message>
    <message>
        <source>there is no gfx/palette.lmp to colour it with</source>
        <translation>es gibt keine gfx/palette.lmp, mit der sie sich färben ließe</translation>
    </message>
    <message>
        <source>it holds no CONCHARS lump</source>
        <translation>sie enthält keinen CONCHARS-Eintrag</translation>
    </message>
    <message>
        <source>its CONCHARS lump is compressed (method %1)</source>
        <translation>ihr CONCHARS-Eintrag ist komprimiert (Methode %1)</translation>
    </message>
    <message numerus="yes">
        <source>its CONCHARS lump is %1 bytes, not %2 (128 x 128)</source>
        <translation>
            <numerusform>ihr CONCHARS-Eintrag hat %1 Byte, nicht %2 (128 x 128)</numerusform>
            <numerusform>ihr CONCHARS-Eintrag hat %1 Bytes, nicht %2 (128 x 128)</numerusform>
        </translation>
    </message>
    <message>
        <source>the font is %1 x %2 pixels, not 128 x 128</source>
        <translation>die Schrift ist %1 x %2 Pixel groß, nicht 128 x 128</translation>
    </message>
    <message numerus="yes">
        <source>it is %1 bytes, not %2 (256 x 128)</source>
        <translation>
            <numerusform>sie hat %1 Byte, nicht %2 (256 x 128)</numerusform>
            <numerusform>sie hat %1 Bytes, nicht %2 (256 x 128)</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>diese Datei oder diesen Ordner gibt es nicht</translation>
    </message>
</context>
<context>
    <name>GameFonts</name>
    <message>
        <source>it holds no %1</source>
        <translation>es enthält keine %1</translation>
    </message>
</context>
<context>
    <name>GameModes</name>
    <message>
        <source>ERROR - An unknown error occured.</source>
        <translation>FEHLER - Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>ERROR - Could not read the %1 font from %2: %3.<byte value="xd"/>Choose &quot;Built-in art&quot; or another &quot;Game folder…&quot; in the Game menu.</source>
        <translation>FEHLER - Die Schrift von %1 konnte nicht aus %2 gelesen werden: %3.<byte value="xd"/>Wählen Sie im Menü Spiel „Eingebaute Grafik“ oder einen anderen „Spielordner…“.</translation>
    </message>
    <message>
        <source>ERROR - The choice holds for now but cannot be remembered: %1.</source>
        <translation>FEHLER - Die Wahl gilt vorerst, kann aber nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>ERROR - No %1 font was found in the usual places (%2 in the game&apos;s folders).<byte value="xd"/>Point at the game with &quot;Game folder…&quot; in the Game menu.</source>
        <translation>FEHLER - An den üblichen Orten wurde keine Schrift von %1 gefunden (%2 in den Ordnern des Spiels).<byte value="xd"/>Zeigen Sie mit „Spielordner…“ im Menü Spiel auf das Spiel.</translation>
    </message>
    <message>
        <source>Game folder</source>
        <translation>Spielordner</translation>
    </message>
    <message>
        <source>Game archives</source>
        <translation>Spielarchive</translation>
    </message>
    <message>
        <source>ERROR - There is no %1 font in &quot;%2&quot;: %3 is in none of its folders (%4) or archives.</source>
        <translation>FEHLER - In „%2“ gibt es keine Schrift von %1: %3 liegt in keinem seiner Ordner (%4) und Archive.</translation>
    </message>
    <message>
        <source>ERROR - Could not load the charset bitmap &quot;%1&quot;: %2.</source>
        <translation>FEHLER - Die Zeichensatz-Bitmap „%1“ konnte nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>Other colour…</source>
        <translation>Andere Farbe…</translation>
    </message>
    <message>
        <source>Name colour</source>
        <translation>Farbe des Namens</translation>
    </message>
    <message>
        <source>ERROR - The colour holds for now but cannot be remembered: %1.</source>
        <translation>FEHLER - Die Farbe gilt vorerst, kann aber nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The charset bitmap &quot;%1&quot; is damaged: %2. The map shows them black.</source>
        <translation>Die Zeichensatz-Bitmap „%1“ ist beschädigt: %2. Die Zeichentabelle zeigt sie schwarz.</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n places while looking for the %1 font: %2</source>
        <translation>
            <numerusform>%n Ort bei der Suche nach der Schrift von %1 übergangen: %2</numerusform>
            <numerusform>%n Orte bei der Suche nach der Schrift von %1 übergangen: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>These places were passed over while looking for the %1 font:</source>
        <translation>Diese Orte wurden bei der Suche nach der Schrift von %1 übergangen:</translation>
    </message>
    <message>
        <source>The font shown is %1.</source>
        <translation>Die gezeigte Schrift ist %1.</translation>
    </message>
    <message>
        <source>The built-in art is shown.</source>
        <translation>Die eingebaute Grafik wird gezeigt.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Character Map</source>
        <translation>Zeichentabelle</translation>
    </message>
    <message>
        <source>WYSIWYG Name Preview</source>
        <translation>WYSIWYG-Namensvorschau</translation>
    </message>
    <message>
        <source>Menu strip</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Character map</source>
        <translation>Zeichentabelle</translation>
    </message>
    <message>
        <source>Name preview</source>
        <translation>Namensvorschau</translation>
    </message>
    <message>
        <source>Raw source code</source>
        <translation>Roher Quelltext</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>Copy raw source code</source>
        <translation>Rohen Quelltext kopieren</translation>
    </message>
    <message>
        <source>Copy command line</source>
        <translation>Befehlszeile kopieren</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Quake III Arena colours</source>
        <translation>Farben von Quake III Arena</translation>
    </message>
    <message>
        <source>Regular view</source>
        <translation>Normale Ansicht</translation>
    </message>
    <message>
        <source>Enlarged view</source>
        <translation>Vergrößerte Ansicht</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>CharView</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Regular View:</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>Enlarged View:</source>
        <translation>Vergrößert:</translation>
    </message>
    <message>
        <source>Char Number:</source>
        <translation>Zeichen Nr.:</translation>
    </message>
    <message>
        <source>Quake3: Arena Colors</source>
        <translation>Quake3: Arena-Farben</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>Delete Character</source>
        <translation>Zeichen löschen</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelltext</translation>
    </message>
    <message>
        <source>Raw Source Code---&gt;</source>
        <translation>Roher Quelltext-&gt;</translation>
    </message>
    <message>
        <source>Command Line-------&gt;</source>
        <translation>Befehlszeile-----&gt;</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Name check</source>
        <translation>Namensprüfung</translation>
    </message>
    <message>
        <source>Char Number: %1</source>
        <translation>Zeichen Nr.: %1</translation>
    </message>
    <message>
        <source>Unknown Menu.</source>
        <translation>Unbekanntes Menü.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Wollen Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>Beenden?</translation>
    </message>
    <message>
        <source>Coloured half (Ins)</source>
        <translation>Farbhälfte (Einfg)</translation>
    </message>
    <message>
        <source>Typed letters place the coloured copies of the glyphs (cell + 128)</source>
        <translation>Getippte Buchstaben setzen die farbigen Kopien der Zeichen (Feld + 128)</translation>
    </message>
    <message>
        <source>Type the coloured half</source>
        <translation>Farbige Hälfte tippen</translation>
    </message>
    <message>
        <source>Typing hint</source>
        <translation>Tipphinweis</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>No glyph before the cursor</source>
        <translation>Kein Zeichen vor dem Cursor</translation>
    </message>
    <message>
        <source>This mode has no coloured half</source>
        <translation>Dieser Modus hat keine farbige Hälfte</translation>
    </message>
    <message>
        <source>No glyph for “%1” in this mode</source>
        <translation>Kein Zeichen für „%1“ in diesem Modus</translation>
    </message>
    <message>
        <source>The clipboard holds no text</source>
        <translation>In der Zwischenablage ist kein Text</translation>
    </message>
    <message numerus="yes">
        <source>Only the first line of the pasted text was pasted; the %n lines after it were left out.</source>
        <translation>
            <numerusform>Nur die erste Zeile des eingefügten Texts wurde eingefügt; die Zeile danach wurde weggelassen.</numerusform>
            <numerusform>Nur die erste Zeile des eingefügten Texts wurde eingefügt; die %n Zeilen danach wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n control characters of the pasted text were left out.</source>
        <translation>
            <numerusform>%n Steuerzeichen des eingefügten Texts wurde weggelassen.</numerusform>
            <numerusform>%n Steuerzeichen des eingefügten Texts wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The name had no room for the last %n glyphs of the pasted text; they were left out.</source>
        <translation>
            <numerusform>Für das letzte Zeichen des eingefügten Texts war im Namen kein Platz; es wurde weggelassen.</numerusform>
            <numerusform>Für die letzten %n Zeichen des eingefügten Texts war im Namen kein Platz; sie wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters of the pasted text have no glyph in this mode and were left out.</source>
        <translation>
            <numerusform>%n Zeichen des eingefügten Texts hat in diesem Modus kein Gegenstück und wurde weggelassen.</numerusform>
            <numerusform>%n Zeichen des eingefügten Texts haben in diesem Modus kein Gegenstück und wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>As &amp;others see it</source>
        <translation>Wie &amp;andere ihn sehen</translation>
    </message>
    <message>
        <source>Shows the name as the game&apos;s server passes it on to the other players</source>
        <translation>Zeigt den Namen so, wie der Server des Spiels ihn an die anderen Spieler weitergibt</translation>
    </message>
    <message>
        <source>%1 choose the colour</source>
        <translation>%1 wählen die Farbe</translation>
    </message>
    <message>
        <source>Slots %1 to %2 selected</source>
        <translation>Felder %1 bis %2 ausgewählt</translation>
    </message>
</context>
<context>
    <name>NameCheck</name>
    <message>
        <source>the game leaves out spaces at the start of a name</source>
        <translation>das Spiel lässt Leerzeichen am Anfang eines Namens weg</translation>
    </message>
    <message>
        <source>the game keeps at most 3 spaces in a row</source>
        <translation>das Spiel behält höchstens 3 Leerzeichen hintereinander</translation>
    </message>
    <message>
        <source>the game leaves out black colour codes, so these glyphs take the colour before them</source>
        <translation>das Spiel lässt schwarze Farbcodes weg, daher bekommen diese Zeichen die Farbe davor</translation>
    </message>
    <message>
        <source>the game leaves out a lone ^ at the end of a name</source>
        <translation>das Spiel lässt ein einzelnes ^ am Ende eines Namens weg</translation>
    </message>
    <message>
        <source>no letter or digit of the name is in a colour other than black, so the game removes every colour code</source>
        <translation>kein Buchstabe und keine Ziffer des Namens hat eine andere Farbe als Schwarz, daher entfernt das Spiel jeden Farbcode</translation>
    </message>
    <message>
        <source>no letter or digit of the name is in a colour other than black, so the game removes every glyph outside 32-126</source>
        <translation>kein Buchstabe und keine Ziffer des Namens hat eine andere Farbe als Schwarz, daher entfernt das Spiel jedes Zeichen außerhalb von 32-126</translation>
    </message>
    <message>
        <source>a name keeps 35 bytes, colour codes included</source>
        <translation>ein Name behält 35 Bytes, Farbcodes mitgezählt</translation>
    </message>
    <message>
        <source>nothing visible is left of the name, so the game calls the player &quot;UnnamedPlayer&quot;</source>
        <translation>vom Namen bleibt nichts Sichtbares übrig, daher nennt das Spiel den Spieler „UnnamedPlayer“</translation>
    </message>
    <message>
        <source>nothing visible is left of the name, so the game calls the player &quot;Nameless&quot; and a number</source>
        <translation>vom Namen bleibt nichts Sichtbares übrig, daher nennt das Spiel den Spieler „Nameless“ und eine Nummer</translation>
    </message>
    <message>
        <source>the console reads &quot;$$&quot; as one &quot;$&quot;</source>
        <translation>die Konsole liest „$$“ als ein „$“</translation>
    </message>
    <message>
        <source>the console puts the value of the setting of that name in its place, when there is one (write &quot;$$&quot; for a &quot;$&quot;)</source>
        <translation>die Konsole setzt an diese Stelle den Wert der gleichnamigen Einstellung, wenn es sie gibt (schreiben Sie „$$“ für ein „$“)</translation>
    </message>
    <message>
        <source>the console reads &quot;\\&quot; as one &quot;\&quot;</source>
        <translation>die Konsole liest „\\“ als ein „\“</translation>
    </message>
    <message>
        <source>a &quot;\&quot; at the end takes the closing quote, so the rest of the line becomes part of the name</source>
        <translation>ein „\“ am Ende nimmt das schließende Anführungszeichen mit, daher wird der Rest der Zeile Teil des Namens</translation>
    </message>
    <message>
        <source>ezQuake reads &quot;$&quot; and the glyph after it as a code for a special glyph (write &quot;$$&quot; for a &quot;$&quot;)</source>
        <translation>ezQuake liest „$“ und das Zeichen danach als Code für ein Sonderzeichen (schreiben Sie „$$“ für ein „$“)</translation>
    </message>
    <message>
        <source>ezQuake turns &quot;^&quot; and the glyph after it into the brown copy of that glyph (write &quot;$^&quot; for a &quot;^&quot;)</source>
        <translation>ezQuake macht aus „^“ und dem Zeichen danach die braune Kopie dieses Zeichens (schreiben Sie „$^“ für ein „^“)</translation>
    </message>
    <message>
        <source>the NUL byte</source>
        <translation>das NUL-Byte</translation>
    </message>
    <message>
        <source>the line feed</source>
        <translation>der Zeilenvorschub</translation>
    </message>
    <message>
        <source>the carriage return</source>
        <translation>der Wagenrücklauf</translation>
    </message>
    <message>
        <source>the double quote</source>
        <translation>das Anführungszeichen</translation>
    </message>
    <message>
        <source>the backslash</source>
        <translation>der Backslash</translation>
    </message>
    <message>
        <source>the semicolon</source>
        <translation>das Semikolon</translation>
    </message>
    <message>
        <source>the byte 0x</source>
        <translation>das Byte 0x</translation>
    </message>
    <message>
        <source>the &quot;%1&quot;</source>
        <translation>das „%1“</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>glyph </source>
        <translation>Zeichen </translation>
    </message>
    <message>
        <source>glyphs </source>
        <translation>Zeichen </translation>
    </message>
    <message>
        <source>the whole name</source>
        <translation>der ganze Name</translation>
    </message>
    <message>
        <source> at </source>
        <translation> an </translation>
    </message>
    <message>
        <source>&quot; at </source>
        <translation>“ an </translation>
    </message>
    <message>
        <source>ends the config line there: the name stops, and the rest of the line runs as a command</source>
        <translation>beendet dort die Konfigurationszeile: der Name hört auf, und der Rest der Zeile läuft als Befehl</translation>
    </message>
    <message>
        <source>ends the quoted name there: the name stops</source>
        <translation>beendet dort den Namen in Anführungszeichen: der Name hört auf</translation>
    </message>
    <message>
        <source>ends the quoted name there, and the game takes the whole rest of the line, quotes and comment included, as the name</source>
        <translation>beendet dort den Namen in Anführungszeichen, und das Spiel nimmt den ganzen Rest der Zeile samt Anführungszeichen und Kommentar als Namen</translation>
    </message>
    <message>
        <source>the client leaves the name out of its userinfo, and the game calls the player &quot;UnnamedPlayer&quot;</source>
        <translation>der Client lässt den Namen aus seiner Userinfo weg, und das Spiel nennt den Spieler „UnnamedPlayer“</translation>
    </message>
    <message>
        <source>the client leaves the name out of its userinfo, and the game calls the player &quot;Nameless&quot; and a number</source>
        <translation>der Client lässt den Namen aus seiner Userinfo weg, und das Spiel nennt den Spieler „Nameless“ und eine Nummer</translation>
    </message>
    <message>
        <source>the server drops a player whose name holds a byte outside 32-126</source>
        <translation>der Server wirft einen Spieler hinaus, dessen Name ein Byte außerhalb von 32-126 enthält</translation>
    </message>
    <message>
        <source>the client refuses the name and keeps the one before</source>
        <translation>der Client lehnt den Namen ab und behält den vorigen</translation>
    </message>
    <message>
        <source>the server calls the player &quot;unnamed&quot;</source>
        <translation>der Server nennt den Spieler „unnamed“</translation>
    </message>
    <message>
        <source>the client leaves the name out of its userinfo</source>
        <translation>der Client lässt den Namen aus seiner Userinfo weg</translation>
    </message>
    <message>
        <source>the game replaces the userinfo and calls the player &quot;badinfo&quot;</source>
        <translation>das Spiel ersetzt die Userinfo und nennt den Spieler „badinfo“</translation>
    </message>
    <message>
        <source>the client refuses the name (&quot;invalid info cvar value&quot;) and keeps the one before</source>
        <translation>der Client lehnt den Namen ab („invalid info cvar value“) und behält den vorigen</translation>
    </message>
    <message>
        <source>the client leaves bytes 1-13 out of the name</source>
        <translation>der Client lässt die Bytes 1-13 aus dem Namen weg</translation>
    </message>
    <message>
        <source>other players do not get these glyphs: only bytes 32-126 reach them</source>
        <translation>andere Spieler bekommen diese Zeichen nicht: nur die Bytes 32-126 kommen bei ihnen an</translation>
    </message>
    <message>
        <source>other players see the plain glyphs 32-126 (bit 7 is cleared)</source>
        <translation>andere Spieler sehen die einfachen Zeichen 32-126 (Bit 7 wird gelöscht)</translation>
    </message>
    <message>
        <source>the game keeps the first 15 bytes of a name</source>
        <translation>das Spiel behält die ersten 15 Bytes eines Namens</translation>
    </message>
    <message>
        <source>the server keeps the first 31 bytes of a name</source>
        <translation>der Server behält die ersten 31 Bytes eines Namens</translation>
    </message>
    <message>
        <source>the game ends the name at the first brace</source>
        <translation>das Spiel beendet den Namen an der ersten geschweiften Klammer</translation>
    </message>
    <message>
        <source>Quake III Arena 1.32</source>
        <translation>Quake III Arena 1.32</translation>
    </message>
    <message>
        <source>ioquake3</source>
        <translation>ioquake3</translation>
    </message>
    <message>
        <source>ioquake3 servers since late 2025</source>
        <translation>ioquake3-Server seit Ende 2025</translation>
    </message>
    <message>
        <source>OpenArena</source>
        <translation>OpenArena</translation>
    </message>
    <message>
        <source>NetQuake (WinQuake, Quakespasm)</source>
        <translation>NetQuake (WinQuake, Quakespasm)</translation>
    </message>
    <message>
        <source>DarkPlaces</source>
        <translation>DarkPlaces</translation>
    </message>
    <message>
        <source>QuakeWorld</source>
        <translation>QuakeWorld</translation>
    </message>
    <message>
        <source>mvdsv servers</source>
        <translation>mvdsv-Server</translation>
    </message>
    <message>
        <source>ezQuake</source>
        <translation>ezQuake</translation>
    </message>
    <message>
        <source>Quake II 3.20</source>
        <translation>Quake II 3.20</translation>
    </message>
    <message>
        <source>Yamagi Quake II</source>
        <translation>Yamagi Quake II</translation>
    </message>
    <message>
        <source>Hexen II</source>
        <translation>Hexen II</translation>
    </message>
    <message>
        <source>Enemy Territory: Legacy</source>
        <translation>Enemy Territory: Legacy</translation>
    </message>
    <message>
        <source>Urban Terror</source>
        <translation>Urban Terror</translation>
    </message>
    <message>
        <source>the game keeps the first 127 bytes of a name, colour codes included</source>
        <translation>das Spiel behält die ersten 127 Bytes eines Namens, Farbcodes mitgezählt</translation>
    </message>
    <message>
        <source>the game keeps the first 35 bytes of a name, colour codes included</source>
        <translation>das Spiel behält die ersten 35 Bytes eines Namens, Farbcodes mitgezählt</translation>
    </message>
    <message>
        <source>the console puts the value of the setting of that name in its place, and where there is none it drops the braces (write &quot;$$&quot; for a &quot;$&quot;)</source>
        <translation>die Konsole setzt an diese Stelle den Wert der gleichnamigen Einstellung und lässt, wo es keine gibt, die geschweiften Klammern weg (schreiben Sie „$$“ für ein „$“)</translation>
    </message>
    <message>
        <source>the server reads &quot;\\&quot; as one &quot;\&quot;</source>
        <translation>der Server liest „\\“ als ein einziges „\“</translation>
    </message>
    <message>
        <source>the client sends the name with this &quot;\&quot; before the closing quote, so the server reads a &quot;&quot;&quot; in its place</source>
        <translation>der Client sendet den Namen mit diesem „\“ vor dem schließenden Anführungszeichen, daher liest der Server an seiner Stelle ein „&quot;“</translation>
    </message>
    <message>
        <source>the server refuses the connection (&quot;Invalid userinfo&quot;)</source>
        <translation>der Server lehnt die Verbindung ab („Invalid userinfo“)</translation>
    </message>
    <message>
        <source>the server calls a player named &quot;console&quot; &quot;unnamed&quot;</source>
        <translation>der Server nennt einen Spieler namens „console“ „unnamed“</translation>
    </message>
    <message>
        <source>the server leaves bytes 1-12 and 255 out of the name</source>
        <translation>der Server lässt die Bytes 1–12 und 255 aus dem Namen weg</translation>
    </message>
    <message>
        <source>the server leaves out spaces, also those with bit 7 set, at the start of a name</source>
        <translation>der Server lässt Leerzeichen am Anfang eines Namens weg, auch solche mit gesetztem Bit 7</translation>
    </message>
    <message>
        <source>the client sends these as &quot;.&quot;: the other players see a dot</source>
        <translation>der Client sendet diese als „.“: die anderen Spieler sehen einen Punkt</translation>
    </message>
</context>
<context>
    <name>NameCheckLine</name>
    <message>
        <source>Name check</source>
        <translation>Namensprüfung</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NameEditor</name>
    <message>
        <source>ERROR - Could not determine game.</source>
        <translation>FEHLER - Das Spiel konnte nicht bestimmt werden.</translation>
    </message>
</context>
<context>
    <name>NameOpener</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Open Name</source>
        <translation>Name öffnen</translation>
    </message>
    <message>
        <source>Names and configs (*.gwk *.cfg)</source>
        <translation>Namen und Konfigurationen (*.gwk *.cfg)</translation>
    </message>
    <message>
        <source>Glyphwick (*.gwk)</source>
        <translation>Glyphwick (*.gwk)</translation>
    </message>
    <message>
        <source>Configuration File (*.Cfg)</source>
        <translation>Konfigurationsdatei (*.Cfg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: there is no such file.</source>
        <translation>„%1“ konnte nicht geöffnet werden: diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file; no name was read from it.</source>
        <translation>„%1“ ist keine Textdatei; es wurde kein Name daraus gelesen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no name line (name &quot;...&quot;); the name was not changed.</source>
        <translation>„%1“ enthält keine Namenszeile (name &quot;...&quot;); der Name wurde nicht geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds several names. Which one do you want?</source>
        <translation>„%1“ enthält mehrere Namen. Welchen möchten Sie?</translation>
    </message>
    <message>
        <source>ERROR - </source>
        <translation>FEHLER - </translation>
    </message>
    <message numerus="yes">
        <source>%n characters of the name have no glyph in this mode and were left out.</source>
        <translation>
            <numerusform>%n Zeichen des Namens hat in diesem Modus kein Gegenstück und wurde weggelassen.</numerusform>
            <numerusform>%n Zeichen des Namens haben in diesem Modus kein Gegenstück und wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The name is longer than %1 slots: the last %n glyphs were left out.</source>
        <translation>
            <numerusform>Der Name ist länger als %1 Felder: das letzte Zeichen wurde weggelassen.</numerusform>
            <numerusform>Der Name ist länger als %1 Felder: die letzten %n Zeichen wurden weggelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Several games read the name in &quot;%1&quot;. Which one is it for?</source>
        <translation>Mehrere Spiele lesen den Namen in &quot;%1&quot;. Für welches ist er?</translation>
    </message>
</context>
<context>
    <name>NamePreview</name>
    <message>
        <source>Slot %1: %2</source>
        <translation>Feld %1: %2</translation>
    </message>
</context>
<context>
    <name>OutputCommands</name>
    <message>
        <source>Glyphwick (*.gwk)</source>
        <translation>Glyphwick (*.gwk)</translation>
    </message>
    <message>
        <source>Configuration File (*.Cfg)</source>
        <translation>Konfigurationsdatei (*.Cfg)</translation>
    </message>
    <message>
        <source>Q3Test Configuration (q3config.Cfg)</source>
        <translation>Q3Test-Konfiguration (q3config.Cfg)</translation>
    </message>
    <message>
        <source>Bitmaps (*.Bmp)</source>
        <translation>Bitmaps (*.Bmp)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a file name: a name may not hold the wildcard characters * or ?. Nothing was saved.</source>
        <translation>„%1“ kann kein Dateiname sein: ein Name darf die Platzhalter * und ? nicht enthalten. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>To use this file go to the console and type &quot;exec %1&quot;</source>
        <translation>Um diese Datei zu nutzen, öffnen Sie die Konsole und tippen Sie &quot;exec %1&quot;</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2. The name was not saved, so that nothing of the file is lost.</source>
        <translation>„%1“ konnte nicht gelesen werden: %2. Der Name wurde nicht gespeichert, damit nichts von der Datei verloren geht.</translation>
    </message>
    <message>
        <source>Could not save the name to &quot;%1&quot;: %2. The file was not changed.</source>
        <translation>Der Name konnte nicht in „%1“ gespeichert werden: %2. Die Datei wurde nicht geändert.</translation>
    </message>
    <message>
        <source>File Saved!<byte value="xd"/></source>
        <translation>Datei gespeichert!<byte value="xd"/></translation>
    </message>
    <message>
        <source>The name holds bytes that break the config line:</source>
        <translation>Der Name enthält Bytes, die die Konfigurationszeile zerbrechen:</translation>
    </message>
    <message>
        <source> at </source>
        <translation> an </translation>
    </message>
    <message>
        <source><byte value="xd"/>In the game the name stops there, and the rest of the line may run as commands.<byte value="xd"/>Save anyway?</source>
        <translation><byte value="xd"/>Im Spiel hört der Name dort auf, und der Rest der Zeile kann als Befehle laufen.<byte value="xd"/>Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The last name is still being saved to GameSpy®; try again when that is done.</source>
        <translation>Der letzte Name wird noch in GameSpy® gespeichert; versuchen Sie es erneut, wenn das erledigt ist.</translation>
    </message>
    <message>
        <source>The name was not saved to GameSpy®: %1</source>
        <translation>Der Name wurde nicht in GameSpy® gespeichert: %1</translation>
    </message>
    <message>
        <source>Name saved to GameSpy®!</source>
        <translation>Name in GameSpy® gespeichert!</translation>
    </message>
    <message>
        <source>Export Bitmap...</source>
        <translation>Bitmap exportieren...</translation>
    </message>
    <message>
        <source>the bitmap could not be encoded</source>
        <translation>die Bitmap konnte nicht kodiert werden</translation>
    </message>
    <message>
        <source>Could not export the bitmap to &quot;%1&quot;: %2. The file was not changed.</source>
        <translation>Die Bitmap konnte nicht nach „%1“ exportiert werden: %2. Die Datei wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Exported bitmap to: </source>
        <translation>Bitmap exportiert nach: </translation>
    </message>
    <message>
        <source>Could not put the text on the clipboard.</source>
        <translation>Der Text konnte nicht in die Zwischenablage gelegt werden.</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Konfigurationsdateien</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>es gibt sie nicht</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>the folder could not be created</source>
        <translation>der Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>no folder for work files is known</source>
        <translation>es ist kein Ordner für Arbeitsdateien bekannt</translation>
    </message>
    <message>
        <source>Could not write the work file %1: %2.</source>
        <translation>Die Arbeitsdatei %1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot; in a text editor.</source>
        <translation>„%1“ konnte nicht in einem Texteditor geöffnet werden.</translation>
    </message>
    <message>
        <source>see the Glyphwick home page</source>
        <translation>siehe die Glyphwick-Homepage</translation>
    </message>
    <message>
        <source>For help and news, visit the Glyphwick home page: </source>
        <translation>Hilfe und Neuigkeiten finden Sie auf der Glyphwick-Homepage: </translation>
    </message>
    <message>
        <source>E-mail the maker: </source>
        <translation>E-Mail an den Autor: </translation>
    </message>
    <message>
        <source>Glyphwick G2 v4.26, copyright © the Glyphwick authors. Free software under the GNU GPL, version 3 or later; no warranty.</source>
        <translation>Glyphwick G2 v4.26, Copyright © die Glyphwick-Autoren. Freie Software unter der GNU GPL, Version 3 oder später; ohne Gewährleistung.</translation>
    </message>
    <message>
        <source>Thanks to our testers for their support, and to our web designer for the web pages.</source>
        <translation>Dank an unsere Tester für ihre Unterstützung und an unseren Webdesigner für die Webseiten.</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;.</source>
        <translation>„%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>ERROR - </source>
        <translation>FEHLER - </translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.<byte value="xd"/>It will keep its content and get the name line at the end.</source>
        <translation>„%1“ gibt es schon.<byte value="xd"/>Die Datei behält ihren Inhalt und bekommt die Namenszeile am Ende.</translation>
    </message>
    <message>
        <source>Add Name Line</source>
        <translation>Namenszeile anfügen</translation>
    </message>
    <message>
        <source>Saving the name to GameSpy®...</source>
        <translation>Der Name wird in GameSpy® gespeichert...</translation>
    </message>
    <message>
        <source>Saving the name to GameSpy® was cancelled.</source>
        <translation>Das Speichern des Namens in GameSpy® wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>ezQuake&apos;s console reads some of these glyphs only as escapes. Copy which form?</source>
        <translation>Die Konsole von ezQuake liest einige dieser Zeichen nur als Escape-Folgen. Welche Form kopieren?</translation>
    </message>
    <message>
        <source>As saved: %1</source>
        <translation>Wie gespeichert: %1</translation>
    </message>
    <message>
        <source>To type in ezQuake&apos;s console: %1</source>
        <translation>Zum Eintippen in der Konsole von ezQuake: %1</translation>
    </message>
    <message>
        <source>The name has no glyphs to show in a picture.</source>
        <translation>Der Name hat keine Zeichen für ein Bild.</translation>
    </message>
    <message>
        <source>Export Picture...</source>
        <translation>Bild exportieren...</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Vergrößerung:</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>das Bild konnte nicht kodiert werden</translation>
    </message>
    <message>
        <source>Could not export the picture to &quot;%1&quot;: %2. The file was not changed.</source>
        <translation>Das Bild konnte nicht nach „%1“ exportiert werden: %2. Die Datei wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Exported picture to: </source>
        <translation>Bild exportiert nach: </translation>
    </message>
</context>
<context>
    <name>PakArchive</name>
    <message>
        <source>the archive cannot be read</source>
        <translation>das Archiv kann nicht gelesen werden</translation>
    </message>
    <message numerus="yes">
        <source>it is too short for a PAK archive (%1 bytes)</source>
        <translation>
            <numerusform>es ist zu kurz für ein PAK-Archiv (%1 Byte)</numerusform>
            <numerusform>es ist zu kurz für ein PAK-Archiv (%1 Bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a PAK archive (no &quot;PACK&quot; header)</source>
        <translation>es ist kein PAK-Archiv (kein „PACK“-Kopf)</translation>
    </message>
    <message numerus="yes">
        <source>its directory (%1 bytes at byte %2) lies outside the archive&apos;s %3 bytes</source>
        <translation>
            <numerusform>sein Verzeichnis (%1 Byte ab Byte %2) liegt außerhalb der %3 Bytes des Archivs</numerusform>
            <numerusform>sein Verzeichnis (%1 Bytes ab Byte %2) liegt außerhalb der %3 Bytes des Archivs</numerusform>
        </translation>
    </message>
    <message>
        <source>its directory length %1 is not a whole number of 64-byte entries</source>
        <translation>seine Verzeichnislänge %1 ist kein Vielfaches von 64-Byte-Einträgen</translation>
    </message>
    <message>
        <source>its directory holds %1 entries (at most %2)</source>
        <translation>sein Verzeichnis hat %1 Einträge (höchstens %2)</translation>
    </message>
    <message numerus="yes">
        <source>its entry &quot;%1&quot; (%2 bytes at byte %3) points past the end of the archive&apos;s %4 bytes</source>
        <translation>
            <numerusform>sein Eintrag „%1“ (%2 Byte ab Byte %3) zeigt über das Ende der %4 Bytes des Archivs hinaus</numerusform>
            <numerusform>sein Eintrag „%1“ (%2 Bytes ab Byte %3) zeigt über das Ende der %4 Bytes des Archivs hinaus</numerusform>
        </translation>
    </message>
    <message>
        <source>its entry &quot;%1&quot; declares %2 bytes (at most %3 are read)</source>
        <translation>sein Eintrag „%1“ gibt %2 Bytes an (höchstens %3 werden gelesen)</translation>
    </message>
</context>
<context>
    <name>PcxImage</name>
    <message numerus="yes">
        <source>it is too short for a PCX picture with a palette (%1 bytes)</source>
        <translation>
            <numerusform>es ist zu kurz für ein PCX-Bild mit Palette (%1 Byte)</numerusform>
            <numerusform>es ist zu kurz für ein PCX-Bild mit Palette (%1 Bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a PCX picture (first byte 0x%1)</source>
        <translation>es ist kein PCX-Bild (erstes Byte 0x%1)</translation>
    </message>
    <message>
        <source>it is a PCX picture of a kind the games do not use (version %1, encoding %2, %3 bits per pixel, %4 planes; expected 5, 1, 8, 1)</source>
        <translation>es ist ein PCX-Bild einer Art, die die Spiele nicht nutzen (Version %1, Kodierung %2, %3 Bit pro Pixel, %4 Ebenen; erwartet 5, 1, 8, 1)</translation>
    </message>
    <message>
        <source>its size %1 x %2 pixels is out of range (1 to %3 a side)</source>
        <translation>seine Größe %1 x %2 Pixel liegt außerhalb des Bereichs (1 bis %3 je Seite)</translation>
    </message>
    <message numerus="yes">
        <source>its rows of %1 bytes are shorter than its width %2</source>
        <translation>
            <numerusform>seine Zeilen von %1 Byte sind kürzer als seine Breite %2</numerusform>
            <numerusform>seine Zeilen von %1 Bytes sind kürzer als seine Breite %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its picture data ends after %1 of %2 rows</source>
        <translation>
            <numerusform>seine Bilddaten enden nach %1 von %2 Zeile</numerusform>
            <numerusform>seine Bilddaten enden nach %1 von %2 Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>its palette is cut short: after the picture data there is room for %1 of its %2 bytes</source>
        <translation>seine Palette ist abgeschnitten: nach den Bilddaten ist Platz für %1 ihrer %2 Bytes</translation>
    </message>
</context>
<context>
    <name>Pk3Archive</name>
    <message>
        <source>the archive cannot be read</source>
        <translation>das Archiv kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is not a zip archive, or a damaged one</source>
        <translation>es ist kein zip-Archiv oder ein beschädigtes</translation>
    </message>
    <message>
        <source>it is a damaged zip archive (its central directory cannot be read)</source>
        <translation>es ist ein beschädigtes zip-Archiv (sein zentrales Verzeichnis kann nicht gelesen werden)</translation>
    </message>
    <message>
        <source>it holds no %1</source>
        <translation>es enthält kein %1</translation>
    </message>
    <message>
        <source>its entry %1 cannot be read</source>
        <translation>sein Eintrag %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>its entry %1 is encrypted</source>
        <translation>sein Eintrag %1 ist verschlüsselt</translation>
    </message>
    <message>
        <source>its entry %1 is compressed with method %2 (only stored and deflated entries are read)</source>
        <translation>sein Eintrag %1 ist mit Methode %2 komprimiert (nur gespeicherte und mit Deflate komprimierte Einträge werden gelesen)</translation>
    </message>
    <message>
        <source>its entry %1 declares %2 bytes (at most %3 are read)</source>
        <translation>sein Eintrag %1 gibt %2 Bytes an (höchstens %3 werden gelesen)</translation>
    </message>
    <message>
        <source>its entry %1 cannot be opened</source>
        <translation>sein Eintrag %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>its entry %1 is corrupt (its compressed data cannot be inflated)</source>
        <translation>sein Eintrag %1 ist beschädigt (seine komprimierten Daten lassen sich nicht entpacken)</translation>
    </message>
    <message numerus="yes">
        <source>its entry %1 ends after %2 of the %3 bytes it declares</source>
        <translation>
            <numerusform>sein Eintrag %1 endet nach %2 von %3 Byte, das er angibt</numerusform>
            <numerusform>sein Eintrag %1 endet nach %2 der %3 Bytes, die er angibt</numerusform>
        </translation>
    </message>
    <message>
        <source>its entry %1 is corrupt (its checksum does not match)</source>
        <translation>sein Eintrag %1 ist beschädigt (seine Prüfsumme stimmt nicht)</translation>
    </message>
</context>
<context>
    <name>PopupMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Name</source>
        <translation>&amp;Neuer Name</translation>
    </message>
    <message>
        <source>&amp;Open Name…</source>
        <translation>Name ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save Name</source>
        <translation>Name &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Export name as Bitmap</source>
        <translation>Name als Bitmap e&amp;xportieren</translation>
    </message>
    <message>
        <source>Save Name in &amp;GameSpy®</source>
        <translation>Name in &amp;GameSpy® speichern</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>Game folder…</source>
        <translation>Spielordner…</translation>
    </message>
    <message>
        <source>The game&apos;s font</source>
        <translation>Schrift des Spiels</translation>
    </message>
    <message>
        <source>Built-in art</source>
        <translation>Eingebaute Grafik</translation>
    </message>
    <message>
        <source>&amp;About/Help</source>
        <translation>Ü&amp;ber/Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Email me</source>
        <translation>&amp;E-Mail an mich</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Glyphwick Homepage</source>
        <translation>&amp;Glyphwick-Homepage</translation>
    </message>
    <message>
        <source>&amp;GameSpy® Homepage</source>
        <translation>GameSpy®-Home&amp;page</translation>
    </message>
    <message>
        <source>&amp;Open Generated Config in Notepad</source>
        <translation>Erzeugte &amp;Konfiguration in Notepad öffnen</translation>
    </message>
    <message>
        <source>O&amp;pen GWK Source in Notepad</source>
        <translation>&amp;GWK-Quelltext in Notepad öffnen</translation>
    </message>
    <message>
        <source>Every game…</source>
        <translation>Alle Spiele…</translation>
    </message>
    <message>
        <source>DarkPlaces text</source>
        <translation>DarkPlaces-Text</translation>
    </message>
    <message>
        <source>Xonotic (UTF-8)</source>
        <translation>Xonotic (UTF-8)</translation>
    </message>
    <message>
        <source>Classic DarkPlaces</source>
        <translation>Klassisches DarkPlaces</translation>
    </message>
    <message>
        <source>Export name as &amp;Picture…</source>
        <translation>Name als Bi&amp;ld exportieren…</translation>
    </message>
    <message>
        <source>Gra&amp;dient…</source>
        <translation>Farb&amp;verlauf…</translation>
    </message>
</context>
<context>
    <name>QtServices</name>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Den Ordner „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ gibt es nicht.</translation>
    </message>
</context>
<context>
    <name>QuakePalette</name>
    <message>
        <source>a palette is %1 bytes, this one %2</source>
        <translation>eine Palette hat %1 Bytes, diese %2</translation>
    </message>
</context>
<context>
    <name>ReadDevice</name>
    <message>
        <source>a negative offset or length</source>
        <translation>ein negativer Versatz oder eine negative Länge</translation>
    </message>
    <message>
        <source>cannot seek to byte %1: %2</source>
        <translation>Byte %1 kann nicht angesteuert werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>the data ends early (%1 of %2 bytes at byte %3)</source>
        <translation>
            <numerusform>die Daten enden zu früh (%1 von %2 Byte ab Byte %3)</numerusform>
            <numerusform>die Daten enden zu früh (%1 von %2 Bytes ab Byte %3)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>the name holds a NUL byte, which no registry key name can carry</source>
        <translation>der Name enthält ein NUL-Byte, das kein Registry-Schlüsselname tragen kann</translation>
    </message>
</context>
<context>
    <name>RegistryWorker</name>
    <message>
        <source>an earlier change to the registry is still running</source>
        <translation>eine frühere Änderung an der Registry läuft noch</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>File not found.</source>
        <translation>Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file (a FIFO, device or socket)</source>
        <translation>es ist keine gewöhnliche Datei (ein FIFO, Gerät oder Socket)</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is too large (%1; at most %2 are read)</source>
        <translation>sie ist zu groß (%1; höchstens %2 werden gelesen)</translation>
    </message>
    <message>
        <source>it is too large (more than %1)</source>
        <translation>sie ist zu groß (mehr als %1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TgaImage</name>
    <message numerus="yes">
        <source>it is too short for a TGA picture (%1 bytes)</source>
        <translation>
            <numerusform>es ist zu kurz für ein TGA-Bild (%1 Byte)</numerusform>
            <numerusform>es ist zu kurz für ein TGA-Bild (%1 Bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a TGA picture of type %1 (only true colour, types 2 and 10, are read)</source>
        <translation>es ist ein TGA-Bild vom Typ %1 (nur Echtfarben, Typ 2 und 10, werden gelesen)</translation>
    </message>
    <message>
        <source>it is a TGA picture with a colour map</source>
        <translation>es ist ein TGA-Bild mit Farbtabelle</translation>
    </message>
    <message>
        <source>it is a TGA picture of %1 bits per pixel (only 24 and 32 are read)</source>
        <translation>es ist ein TGA-Bild mit %1 Bit pro Pixel (nur 24 und 32 werden gelesen)</translation>
    </message>
    <message>
        <source>its size %1 x %2 pixels is out of range (1 to %3 a side)</source>
        <translation>seine Größe %1 x %2 Pixel liegt außerhalb des Bereichs (1 bis %3 je Seite)</translation>
    </message>
    <message numerus="yes">
        <source>it ends inside its image ID field (%1 bytes)</source>
        <translation>
            <numerusform>es endet in seinem Bild-ID-Feld (%1 Byte)</numerusform>
            <numerusform>es endet in seinem Bild-ID-Feld (%1 Bytes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its pixels end early (%1 of %2 bytes)</source>
        <translation>
            <numerusform>seine Pixel enden zu früh (%1 von %2 Byte)</numerusform>
            <numerusform>seine Pixel enden zu früh (%1 von %2 Bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no memory for its %1 x %2 pixels</source>
        <translation>es gibt keinen Speicher für seine %1 x %2 Pixel</translation>
    </message>
    <message>
        <source>its pixels end early</source>
        <translation>seine Pixel enden zu früh</translation>
    </message>
    <message numerus="yes">
        <source>its run-length data ends after %1 of %2 pixels</source>
        <translation>
            <numerusform>seine lauflängenkodierten Daten enden nach %1 von %2 Pixel</numerusform>
            <numerusform>seine lauflängenkodierten Daten enden nach %1 von %2 Pixeln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Wad2File</name>
    <message>
        <source>it is not a WAD2 file (no &quot;WAD2&quot; header)</source>
        <translation>es ist keine WAD2-Datei (kein „WAD2“-Kopf)</translation>
    </message>
    <message>
        <source>it ends inside its header</source>
        <translation>sie endet in ihrem Kopf</translation>
    </message>
    <message numerus="yes">
        <source>its lump table (%1 entries at byte %2) lies outside the file&apos;s %3 bytes</source>
        <translation>
            <numerusform>ihre Eintragstabelle (%1 Eintrag ab Byte %2) liegt außerhalb der %3 Bytes der Datei</numerusform>
            <numerusform>ihre Eintragstabelle (%1 Einträge ab Byte %2) liegt außerhalb der %3 Bytes der Datei</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its lump &quot;%1&quot; (%2 bytes at byte %3) points past the end of the file&apos;s %4 bytes</source>
        <translation>
            <numerusform>ihr Eintrag „%1“ (%2 Byte ab Byte %3) zeigt über das Ende der %4 Bytes der Datei hinaus</numerusform>
            <numerusform>ihr Eintrag „%1“ (%2 Bytes ab Byte %3) zeigt über das Ende der %4 Bytes der Datei hinaus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file (a FIFO, device or socket)</source>
        <translation>es ist keine gewöhnliche Datei (ein FIFO, Gerät oder Socket)</translation>
    </message>
    <message>
        <source>the file was replaced by another while it was being saved</source>
        <translation>die Datei wurde beim Speichern durch eine andere ersetzt</translation>
    </message>
    <message>
        <source>the file grew beyond %1 MiB while it was being saved</source>
        <translation>die Datei wuchs beim Speichern über %1 MiB</translation>
    </message>
    <message>
        <source>%1, and its old content could not be put back: %2</source>
        <translation>%1, und ihr alter Inhalt konnte nicht zurückgeschrieben werden: %2</translation>
    </message>
    <message>
        <source>the path names no file</source>
        <translation>der Pfad nennt keine Datei</translation>
    </message>
</context>
<context>
    <name>WineRegistry</name>
    <message>
        <source>the name holds a NUL byte, which no registry key name can carry</source>
        <translation>der Name enthält ein NUL-Byte, das kein Registry-Schlüsselname tragen kann</translation>
    </message>
    <message>
        <source>Wine was not found on the PATH. On this system GameSpy 3D keeps its profiles in the registry of a Wine prefix, so Wine is needed to save one.</source>
        <translation>Wine wurde im PATH nicht gefunden. Auf diesem System hält GameSpy 3D seine Profile in der Registry eines Wine-Präfixes, daher wird Wine zum Speichern gebraucht.</translation>
    </message>
    <message>
        <source>no Wine prefix was found at &quot;%1&quot;. Set WINEPREFIX to the prefix where GameSpy 3D is installed.</source>
        <translation>unter „%1“ wurde kein Wine-Präfix gefunden. Setzen Sie WINEPREFIX auf das Präfix, in dem GameSpy 3D installiert ist.</translation>
    </message>
    <message>
        <source>Wine (&quot;%1&quot;) could not be started: %2</source>
        <translation>Wine („%1“) konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>Wine&apos;s reg tool did not finish.</source>
        <translation>Das reg-Werkzeug von Wine wurde nicht fertig.</translation>
    </message>
    <message>
        <source>Wine&apos;s reg tool crashed.</source>
        <translation>Das reg-Werkzeug von Wine ist abgestürzt.</translation>
    </message>
    <message>
        <source>Wine&apos;s reg tool failed (exit status %1)</source>
        <translation>Das reg-Werkzeug von Wine schlug fehl (Exit-Status %1)</translation>
    </message>
    <message>
        <source>Wine was stopped before it had finished: the profile is there only if Wine had made it already.</source>
        <translation>Wine wurde beendet, bevor es fertig war: Das Profil gibt es nur, wenn Wine es schon angelegt hatte.</translation>
    </message>
</context>
<context>
    <name>glyphwick::EveryGameWindow</name>
    <message>
        <source>Every game</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>The name as each game&apos;s mode writes it. Colours become the nearest each game has.</source>
        <translation>Der Name, wie ihn der Modus jedes Spiels schreibt. Farben werden zur nächsten Farbe, die das Spiel kennt.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Name check</source>
        <translation>Namensprüfung</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Use this mode</source>
        <translation>Diesen Modus nehmen</translation>
    </message>
    <message>
        <source>Command line for %1</source>
        <translation>Befehlszeile für %1</translation>
    </message>
    <message>
        <source>Bytes for %1</source>
        <translation>Bytes für %1</translation>
    </message>
    <message>
        <source>Name check for %1</source>
        <translation>Namensprüfung für %1</translation>
    </message>
    <message>
        <source>Copy the command line for %1</source>
        <translation>Befehlszeile für %1 kopieren</translation>
    </message>
    <message>
        <source>Use the mode %1</source>
        <translation>Modus %1 nehmen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%1 keeps %n bytes</source>
        <translation>
            <numerusform>%1 behält %n Byte</numerusform>
            <numerusform>%1 behält %n Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>No limit is known for this game.</source>
        <translation>Für dieses Spiel ist keine Grenze bekannt.</translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs missing</source>
        <translation>
            <numerusform>%n Zeichen fehlt</numerusform>
            <numerusform>%n Zeichen fehlen</numerusform>
        </translation>
    </message>
    <message>
        <source>This game has no glyph for %1 (glyph %2 of the name): it is left out.</source>
        <translation>Dieses Spiel hat kein Zeichen für %1 (Zeichen %2 des Namens): es wird weggelassen.</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n glyphs take the nearest colour this game has</source>
        <translation>
            <numerusform>%n Zeichen bekommt die nächste Farbe, die dieses Spiel hat</numerusform>
            <numerusform>%n Zeichen bekommen die nächste Farbe, die dieses Spiel hat</numerusform>
        </translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Keine Probleme gefunden</translation>
    </message>
</context>
<context>
    <name>glyphwick::GradientBar</name>
    <message>
        <source>Gradient stops</source>
        <translation>Verlaufspunkte</translation>
    </message>
    <message>
        <source>Stop %1 of %2 at %3%, colour #%4</source>
        <translation>Punkt %1 von %2 bei %3 %, Farbe #%4</translation>
    </message>
</context>
<context>
    <name>glyphwick::GradientPanel</name>
    <message>
        <source>Gradient</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Vorlage:</translation>
    </message>
    <message>
        <source>&amp;Add stop</source>
        <translation>Punkt &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move stop</source>
        <translation>Punkt &amp;entfernen</translation>
    </message>
    <message>
        <source>Stop &amp;colour…</source>
        <translation>Punkt&amp;farbe…</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>&amp;Umkehren</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Per &amp;glyph</source>
        <translation>Je &amp;Zeichen</translation>
    </message>
    <message>
        <source>Per &amp;word</source>
        <translation>Je &amp;Wort</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>Recent %1</source>
        <translation>Zuletzt %1</translation>
    </message>
    <message>
        <source>Stop colour</source>
        <translation>Punktfarbe</translation>
    </message>
    <message>
        <source>This game has no colours for a name.</source>
        <translation>Dieses Spiel kennt keine Farben für Namen.</translation>
    </message>
    <message>
        <source>No glyphs to colour.</source>
        <translation>Keine Zeichen zu färben.</translation>
    </message>
    <message numerus="yes">
        <source>%n colour step(s)</source>
        <translation>
            <numerusform>%n Farbstufe</numerusform>
            <numerusform>%n Farbstufen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bytes, %2</source>
        <translation>%1 Bytes, %2</translation>
    </message>
    <message>
        <source>too long: %1 of %2 bytes even in one colour</source>
        <translation>zu lang: %1 von %2 Bytes, selbst in einer Farbe</translation>
    </message>
    <message>
        <source>fits: %1 of %2 bytes, %3</source>
        <translation>passt: %1 von %2 Bytes, %3</translation>
    </message>
    <message>
        <source> (fewer colours, to fit the game&apos;s limit)</source>
        <translation> (weniger Farben, damit der Name in die Grenze des Spiels passt)</translation>
    </message>
    <message>
        <source>ERROR - The gradient holds for now but cannot be remembered: %1.</source>
        <translation>FEHLER - Der Farbverlauf gilt vorerst, kann aber nicht gespeichert werden: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Quake charsets colour a glyph by its half: each glyph takes the white or the brown copy, and a digit also the gold one, whichever lies nearest the gradient. %n colour step(s).</source>
        <translation>
            <numerusform>Quake-Zeichensätze färben ein Zeichen über seine Hälfte: Jedes Zeichen nimmt die weiße oder die braune Kopie, eine Ziffer auch die goldene, je nachdem, welche dem Verlauf am nächsten liegt. %n Farbstufe.</numerusform>
            <numerusform>Quake-Zeichensätze färben ein Zeichen über seine Hälfte: Jedes Zeichen nimmt die weiße oder die braune Kopie, eine Ziffer auch die goldene, je nachdem, welche dem Verlauf am nächsten liegt. %n Farbstufen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyphwick::MenuStrip</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Notepad</source>
        <translation>&amp;Notepad</translation>
    </message>
</context>
</TS>
