<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>app</name>
    <message>
        <source>tavrik: unknown option &apos;%1&apos;
Try &apos;tavrik --help&apos; for more information.
</source>
        <translation>tavrik: unbekannte Option „%1“
„tavrik --help“ gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>Usage: tavrik [-m] [FILE.tvx]
       tavrik -r TRIGGER FILE.tvx
Record keyboard and mouse macros and play them back.

  -m, /m           start hidden, with every trigger armed
  -r TRIGGER       play the macro with this trigger from FILE.tvx, then end
                   (also written -rTRIGGER, for example -r &quot;Ctrl + Alt + K&quot;)
      --verbose    write more to the log: each hot key fired, each round of a
                   macro played
      --help       print this text and end
      --version    print the version and end

The stop key (Pause unless changed in Preferences) stops a macro that plays.
What Tavrik does is logged in $XDG_STATE_HOME/tavrik/tavrik.log
(~/.local/state/tavrik/tavrik.log unless set), for bug reports.
The user guide opens with F1 in the program; see also tavrik(1) and tvx(1).
</source>
        <translation>Aufruf: tavrik [-m] [DATEI.tvx]
        tavrik -r AUSLÖSER DATEI.tvx
Tastatur- und Mausmakros aufnehmen und abspielen.

  -m, /m           verborgen starten, mit allen Auslösern scharf
  -r AUSLÖSER      das Makro mit diesem Auslöser aus DATEI.tvx abspielen, dann enden
                   (auch -rAUSLÖSER geschrieben, zum Beispiel -r &quot;Ctrl + Alt + K&quot;)
      --verbose    mehr ins Protokoll schreiben: jedes ausgelöste Tastenkürzel, jede
                   Runde eines abgespielten Makros
      --help       diesen Text ausgeben und enden
      --version    die Version ausgeben und enden

Die Stopptaste (Pause, sofern in den Einstellungen nicht geändert) hält ein laufendes Makro an.
Was Tavrik tut, wird in $XDG_STATE_HOME/tavrik/tavrik.log protokolliert
(~/.local/state/tavrik/tavrik.log, sofern nicht gesetzt), für Fehlerberichte.
Das Benutzerhandbuch öffnet sich im Programm mit F1; siehe auch tavrik(1) und tvx(1).
</translation>
    </message>
    <message>
        <source>cannot open the display: DISPLAY is not set</source>
        <translation>die Anzeige kann nicht geöffnet werden: DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>die Anzeige %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>no log is kept: %1</source>
        <translation>es wird kein Protokoll geführt: %1</translation>
    </message>
</context>
<context>
    <name>crash</name>
    <message>
        <source>An Exception Has Occured</source>
        <translation>Eine Ausnahme ist aufgetreten</translation>
    </message>
    <message>
        <source>The thread tried to read or write data that is misaligned on hardware that does not provide alignment.  For example 16-bit values must be aligned on 2-byte boundaries; 32-bit values on 4-byte boundaries, and so on.</source>
        <translation>Der Thread hat versucht, Daten zu lesen oder zu schreiben, die auf einer Hardware ohne automatische Ausrichtung falsch ausgerichtet sind.  So müssen zum Beispiel 16-Bit-Werte an 2-Byte-Grenzen ausgerichtet sein, 32-Bit-Werte an 4-Byte-Grenzen und so weiter.</translation>
    </message>
    <message>
        <source>A breakpoint was encountered.</source>
        <translation>Ein Haltepunkt wurde erreicht.</translation>
    </message>
    <message>
        <source>A trace trap or other single-instruction mechanism signaled that one instruction has been executed.</source>
        <translation>Eine Ablaufverfolgung oder ein anderer Einzelschritt-Mechanismus hat gemeldet, dass ein Befehl ausgeführt wurde.</translation>
    </message>
    <message>
        <source>In page error.  (This error is not documented in the SDK manuals.)</source>
        <translation>Fehler beim Einlesen einer Speicherseite.  (Dieser Fehler ist in den SDK-Handbüchern nicht beschrieben.)</translation>
    </message>
    <message>
        <source>The thread tried to access an array element that is out of bounds and the underlying hardware supports bounds checking.</source>
        <translation>Der Thread hat versucht, auf ein Array-Element außerhalb der Grenzen zuzugreifen, und die Hardware prüft diese Grenzen.</translation>
    </message>
    <message>
        <source>One of the operands in a floating-point operation is denormal.  A denormal value is one that is too small to represent as a standard floating point value.</source>
        <translation>Einer der Operanden einer Gleitkommaoperation ist denormalisiert.  Ein denormalisierter Wert ist zu klein, um als gewöhnlicher Gleitkommawert dargestellt zu werden.</translation>
    </message>
    <message>
        <source>The thread tried to divide a floating-point value by a floating-point divisor of zero.</source>
        <translation>Der Thread hat versucht, einen Gleitkommawert durch den Gleitkommawert null zu teilen.</translation>
    </message>
    <message>
        <source>The result of a floating point operation cannot be represented exactly as a decmial fraction.</source>
        <translation>Das Ergebnis einer Gleitkommaoperation kann nicht exakt als Dezimalbruch dargestellt werden.</translation>
    </message>
    <message>
        <source>This exception represents any floating-point exception not included in this list.</source>
        <translation>Diese Ausnahme steht für jede Gleitkomma-Ausnahme, die nicht in dieser Liste enthalten ist.</translation>
    </message>
    <message>
        <source>The exponent of a floating point operation is greater than the magnitude allowed by the correspinding type.</source>
        <translation>Der Exponent einer Gleitkommaoperation ist größer, als der zugehörige Typ erlaubt.</translation>
    </message>
    <message>
        <source>The stack overflowed or underflowed as the result of a floating-point operation.</source>
        <translation>Durch eine Gleitkommaoperation ist der Stapel über- oder untergelaufen.</translation>
    </message>
    <message>
        <source>The exponent of a floating-point operation is less than the magnitude allowed by the corresponding type.</source>
        <translation>Der Exponent einer Gleitkommaoperation ist kleiner, als der zugehörige Typ erlaubt.</translation>
    </message>
    <message>
        <source>The thread tried to divide an integer value by an integer divisor of zero.</source>
        <translation>Der Thread hat versucht, eine Ganzzahl durch die Ganzzahl null zu teilen.</translation>
    </message>
    <message>
        <source>The result of an integer operation caused a carry out of the most significant bit of the result.</source>
        <translation>Das Ergebnis einer Ganzzahloperation hat einen Übertrag aus dem höchstwertigen Bit des Ergebnisses verursacht.</translation>
    </message>
    <message>
        <source>The thread tried to execute an instruction whose operation is not allowed in the current machine mode.</source>
        <translation>Der Thread hat versucht, einen Befehl auszuführen, der im aktuellen Prozessormodus nicht erlaubt ist.</translation>
    </message>
    <message>
        <source>Exception Occured At &apos;0x%1&apos;, Num Elements in generic exception data array=%2, </source>
        <translation>Ausnahme an Adresse &apos;0x%1&apos;, Anzahl der Elemente im allgemeinen Ausnahmedaten-Array=%2, </translation>
    </message>
    <message>
        <source>The thread tried to read from or write to a virtual address for which it does not have the appropriate access.  %1Write Error! The inaccessible data is at address &apos;0x%2&apos;.</source>
        <translation>Der Thread hat versucht, an einer virtuellen Adresse zu lesen oder zu schreiben, für die er nicht die nötigen Zugriffsrechte hat.  %1Schreibfehler! Die unzugängliche Adresse ist &apos;0x%2&apos;.</translation>
    </message>
    <message>
        <source>The thread tried to read from or write to a virtual address for which it does not have the appropriate access.  %1Read Error! The inaccessible data is at address &apos;0x%2&apos;.</source>
        <translation>Der Thread hat versucht, an einer virtuellen Adresse zu lesen oder zu schreiben, für die er nicht die nötigen Zugriffsrechte hat.  %1Lesefehler! Die unzugängliche Adresse ist &apos;0x%2&apos;.</translation>
    </message>
    <message>
        <source>Exception %1 occured</source>
        <translation>Ausnahme %1 ist aufgetreten</translation>
    </message>
    <message>
        <source>It appears you are trying to run a macro on a window that it is not compatible with.  Please change the macro to first Activate the window you want to run this macro for, followed by the macro.  Then export the EXE again.</source>
        <translation>Anscheinend versuchen Sie, ein Makro in einem Fenster auszuführen, für das es nicht gemacht ist.  Ändern Sie das Makro so, dass es zuerst das Fenster aktiviert, für das es gedacht ist, und danach das Makro ausführt.  Exportieren Sie das Programm dann erneut.</translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>Time Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Specify a time delay</source>
        <translation>Verzögerung festlegen</translation>
    </message>
    <message>
        <source>In Seconds</source>
        <translation>In Sekunden</translation>
    </message>
    <message>
        <source>In Milliseconds</source>
        <translation>In Millisekunden</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Zwischen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>You can insert a pause in the middle of your macro.  A small window will be displayed allowing you to continue or cancel the macro.</source>
        <translation>Sie können mitten in Ihr Makro eine Pause einfügen.  Dabei erscheint ein kleines Fenster, in dem Sie das Makro fortsetzen oder abbrechen können.</translation>
    </message>
    <message>
        <source>Where do you want the pause window displayed?</source>
        <translation>Wo soll das Pausenfenster angezeigt werden?</translation>
    </message>
    <message>
        <source>&amp;Message to display in the pause window</source>
        <translation>&amp;Meldung im Pausenfenster</translation>
    </message>
    <message>
        <source>Mouse Clicks</source>
        <translation>Mausklicks</translation>
    </message>
    <message>
        <source>You can have your macro click the mouse by hittnig a hot key.  This is very useful for disabled persons who have difficulty using the mouse.</source>
        <translation>Ihr Makro kann auf ein Tastenkürzel hin mit der Maus klicken.  Das ist sehr nützlich für Menschen mit Behinderung, denen die Bedienung der Maus schwerfällt.</translation>
    </message>
    <message>
        <source>Just select the type of click you want</source>
        <translation>Wählen Sie einfach die gewünschte Klickart</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>When the macro is executed the current date and/or time will be typed.  Use the lists below to determine your how the date and/or time will be displayed.</source>
        <translation>Beim Ausführen des Makros werden das aktuelle Datum und/oder die Uhrzeit eingegeben.  Legen Sie mit den Listen unten fest, wie Datum und/oder Uhrzeit dargestellt werden.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Please select a format.</source>
        <translation>Bitte wählen Sie ein Format.</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Durchsuchen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>&amp;Escape</source>
        <translation>&amp;Esc</translation>
    </message>
    <message>
        <source>F&amp;1</source>
        <translation>F&amp;1</translation>
    </message>
    <message>
        <source>F&amp;2</source>
        <translation>F&amp;2</translation>
    </message>
    <message>
        <source>F&amp;3</source>
        <translation>F&amp;3</translation>
    </message>
    <message>
        <source>F&amp;4</source>
        <translation>F&amp;4</translation>
    </message>
    <message>
        <source>F&amp;5</source>
        <translation>F&amp;5</translation>
    </message>
    <message>
        <source>F&amp;6</source>
        <translation>F&amp;6</translation>
    </message>
    <message>
        <source>F&amp;7</source>
        <translation>F&amp;7</translation>
    </message>
    <message>
        <source>F&amp;8</source>
        <translation>F&amp;8</translation>
    </message>
    <message>
        <source>F&amp;9</source>
        <translation>F&amp;9</translation>
    </message>
    <message>
        <source>F&amp;10</source>
        <translation>F&amp;10</translation>
    </message>
    <message>
        <source>F&amp;11</source>
        <translation>F&amp;11</translation>
    </message>
    <message>
        <source>F&amp;12</source>
        <translation>F&amp;12</translation>
    </message>
    <message>
        <source>&amp;PrtSc</source>
        <translation>&amp;Druck</translation>
    </message>
    <message>
        <source>&amp;Scroll Lk</source>
        <translation>&amp;Rollen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Backspace</source>
        <translation>&amp;Rücktaste</translation>
    </message>
    <message>
        <source>&amp;Break</source>
        <translation>&amp;Untbr</translation>
    </message>
    <message>
        <source>&amp;Tab</source>
        <translation>&amp;Tab</translation>
    </message>
    <message>
        <source>Ente&amp;r</source>
        <translation>&amp;Eingabe</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfg</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Pos1</translation>
    </message>
    <message>
        <source>Pa&amp;ge Up</source>
        <translation>Bild a&amp;uf</translation>
    </message>
    <message>
        <source>&amp;Caps Lk</source>
        <translation>&amp;Feststell</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Page Dn</source>
        <translation>Bild &amp;ab</translation>
    </message>
    <message>
        <source>&amp;Shift Down</source>
        <translation>&amp;Umschalt gedrückt</translation>
    </message>
    <message>
        <source>S&amp;hift Up</source>
        <translation>U&amp;mschalt losgelassen</translation>
    </message>
    <message>
        <source>&amp;Space</source>
        <translation>&amp;Leertaste</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Unten</translation>
    </message>
    <message>
        <source>&amp;Control Down</source>
        <translation>&amp;Strg gedrückt</translation>
    </message>
    <message>
        <source>&amp;Control Up</source>
        <translation>S&amp;trg losgelassen</translation>
    </message>
    <message>
        <source>&amp;Alt Down</source>
        <translation>&amp;Alt gedrückt</translation>
    </message>
    <message>
        <source>&amp;Alt Up</source>
        <translation>Alt &amp;losgelassen</translation>
    </message>
    <message>
        <source>Insert Recording</source>
        <translation>Aufnahme einfügen</translation>
    </message>
    <message>
        <source>Append Recording</source>
        <translation>Aufnahme anhängen</translation>
    </message>
    <message>
        <source>Insert Comment</source>
        <translation>Kommentar einfügen</translation>
    </message>
    <message>
        <source>Activate Window</source>
        <translation>Fenster aktivieren</translation>
    </message>
    <message>
        <source>Insert Sound</source>
        <translation>Klang einfügen</translation>
    </message>
    <message>
        <source>Include File</source>
        <translation>Datei einbinden</translation>
    </message>
    <message>
        <source>Insert Delay</source>
        <translation>Verzögerung einfügen</translation>
    </message>
    <message>
        <source>Insert Date/Time</source>
        <translation>Datum/Uhrzeit einfügen</translation>
    </message>
    <message>
        <source>Insert Pause</source>
        <translation>Pause einfügen</translation>
    </message>
    <message>
        <source>Insert Clipboard</source>
        <translation>Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Call Macro</source>
        <translation>Makro aufrufen</translation>
    </message>
    <message>
        <source>Call DLL</source>
        <translation>DLL aufrufen</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Copy/Ren/Del File</source>
        <translation>Datei kop./umben./löschen</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Get Email</source>
        <translation>E-Mails abrufen</translation>
    </message>
    <message>
        <source>Enter Data</source>
        <translation>Daten eingeben</translation>
    </message>
    <message>
        <source>Unable to set the hook.</source>
        <translation>Der Hook konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Edit Macro</source>
        <translation>Makro bearbeiten</translation>
    </message>
    <message>
        <source>Your Macro Data</source>
        <translation>Ihre Makrodaten</translation>
    </message>
    <message>
        <source>Double click the command you want.</source>
        <translation>Doppelklicken Sie auf den gewünschten Befehl.</translation>
    </message>
    <message>
        <source>What kind of data will be typed at this point in the macro?</source>
        <translation>Welche Art von Daten wird an dieser Stelle im Makro eingegeben?</translation>
    </message>
    <message>
        <source>Enter a label that reminds you of what will be typed at this point</source>
        <translation>Geben Sie eine Bezeichnung ein, die Sie daran erinnert, was an dieser Stelle eingegeben wird</translation>
    </message>
    <message>
        <source>There is not enough memory to read the macro text.</source>
        <translation>Es ist nicht genügend Speicher vorhanden, um den Makrotext zu lesen.</translation>
    </message>
    <message>
        <source>You can switch to another window or launch a program in the middle of a macro.  The active window can then receive keystrokes and mouse events.</source>
        <translation>Sie können mitten in einem Makro zu einem anderen Fenster wechseln oder ein Programm starten.  Das aktive Fenster kann dann Tastatur- und Mausereignisse empfangen.</translation>
    </message>
    <message>
        <source>&amp;Activate a window</source>
        <translation>Ein Fenster &amp;aktivieren</translation>
    </message>
    <message>
        <source>&amp;Launch a program and activate it</source>
        <translation>Ein Programm starten und a&amp;ktivieren</translation>
    </message>
    <message>
        <source>Launch a &amp;program</source>
        <translation>Ein &amp;Programm starten</translation>
    </message>
    <message>
        <source>Window Title (may be a partial title)</source>
        <translation>Fenstertitel (auch ein Teil des Titels)</translation>
    </message>
    <message>
        <source>Program Filename</source>
        <translation>Programmdateiname</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>&amp;Default Folder</source>
        <translation>&amp;Standardordner</translation>
    </message>
    <message>
        <source>De&amp;lay (In seconds)</source>
        <translation>Ver&amp;zögerung (in Sekunden)</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programme (*)</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Pick a Sound</source>
        <translation>Klang auswählen</translation>
    </message>
    <message>
        <source>&amp;Beep</source>
        <translation>&amp;Signalton</translation>
    </message>
    <message>
        <source>&amp;Play a .WAV file</source>
        <translation>&amp;WAV-Datei abspielen</translation>
    </message>
    <message>
        <source>Sound Files (*.wav)</source>
        <translation>Klangdateien (*.wav)</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>&amp;Wait for the .WAV file to finish</source>
        <translation>Auf das &amp;Ende der WAV-Datei warten</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Einbinden</translation>
    </message>
    <message>
        <source>Your macro can import keystrokes and other events from another file.  The file is included each time the macro runs.</source>
        <translation>Ihr Makro kann Tastatureingaben und andere Ereignisse aus einer anderen Datei übernehmen.  Die Datei wird bei jedem Ablauf des Makros eingebunden.</translation>
    </message>
    <message>
        <source>Macro Data File</source>
        <translation>Makrodatendatei</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Call a DLL</source>
        <translation>Eine DLL aufrufen</translation>
    </message>
    <message>
        <source>You can call a function in a DLL from a macro.  Just type the filename of the DLL then the function name.  Be sure it is spelled correctly and the letters are the correct &apos;case&apos; (meaning uppercase or lowercase).</source>
        <translation>Sie können aus einem Makro eine Funktion in einer DLL aufrufen.  Geben Sie einfach den Dateinamen der DLL und dann den Funktionsnamen ein.  Achten Sie auf die richtige Schreibweise und auf Groß- und Kleinschreibung.</translation>
    </message>
    <message>
        <source>DLL Filename</source>
        <translation>DLL-Dateiname</translation>
    </message>
    <message>
        <source>DLL Files (*.dll *.so)</source>
        <translation>DLL-Dateien (*.dll *.so)</translation>
    </message>
    <message>
        <source>Function to call</source>
        <translation>Aufzurufende Funktion</translation>
    </message>
    <message>
        <source>Copy, Rename, or Delete a File</source>
        <translation>Datei kopieren, umbenennen oder löschen</translation>
    </message>
    <message>
        <source>At this point in the macro I want to</source>
        <translation>An dieser Stelle im Makro möchte ich</translation>
    </message>
    <message>
        <source>Copy a file</source>
        <translation>Eine Datei kopieren</translation>
    </message>
    <message>
        <source>Rename a file</source>
        <translation>Eine Datei umbenennen</translation>
    </message>
    <message>
        <source>Delete a file</source>
        <translation>Eine Datei löschen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Where are you copying it to?</source>
        <translation>Wohin möchten Sie sie kopieren?</translation>
    </message>
    <message>
        <source>What file would you like to copy?</source>
        <translation>Welche Datei möchten Sie kopieren?</translation>
    </message>
    <message>
        <source>What file would you like to rename?</source>
        <translation>Welche Datei möchten Sie umbenennen?</translation>
    </message>
    <message>
        <source>What file would you like to delete?</source>
        <translation>Welche Datei möchten Sie löschen?</translation>
    </message>
    <message>
        <source>Pick a Macro</source>
        <translation>Makro auswählen</translation>
    </message>
    <message>
        <source>Which macro would you like to call from this macro?</source>
        <translation>Welches Makro möchten Sie aus diesem Makro aufrufen?</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>&amp;Log Off</source>
        <translation>&amp;Abmelden</translation>
    </message>
    <message>
        <source>&amp;Shutdown</source>
        <translation>&amp;Herunterfahren</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>When the computer starts again I want to run a macro</source>
        <translation>Wenn der Computer neu startet, möchte ich ein Makro ausführen</translation>
    </message>
    <message>
        <source>&amp;Choose a Macro</source>
        <translation>Makro &amp;auswählen</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Automatically send an email</source>
        <translation>Automatisch eine E-Mail senden</translation>
    </message>
    <message>
        <source>Start my email program</source>
        <translation>Mein E-Mail-Programm starten</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Send To</source>
        <translation>Senden an</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please enter a window title to look for when the macro executes.</source>
        <translation>Bitte geben Sie einen Fenstertitel ein, nach dem beim Ausführen des Makros gesucht wird.</translation>
    </message>
    <message>
        <source>Please enter a program to launch.</source>
        <translation>Bitte geben Sie ein zu startendes Programm ein.</translation>
    </message>
    <message>
        <source>The .wav file is not found on the disk.  Please choose again.</source>
        <translation>Die WAV-Datei wurde auf dem Datenträger nicht gefunden.  Bitte wählen Sie erneut.</translation>
    </message>
    <message>
        <source>Please enter a filename.</source>
        <translation>Bitte geben Sie einen Dateinamen ein.</translation>
    </message>
    <message>
        <source>This is an invalid time delay.</source>
        <translation>Diese Verzögerung ist ungültig.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please provide a function name</source>
        <translation>Bitte geben Sie einen Funktionsnamen an</translation>
    </message>
    <message>
        <source>You have elected to run a macro when the computer restarts.  Please choose that macro.</source>
        <translation>Sie haben festgelegt, dass beim Neustart des Computers ein Makro ausgeführt wird.  Bitte wählen Sie dieses Makro.</translation>
    </message>
    <message>
        <source>Please provide a file to delete</source>
        <translation>Bitte geben Sie eine zu löschende Datei an</translation>
    </message>
    <message>
        <source>Please provide a file to copy</source>
        <translation>Bitte geben Sie eine zu kopierende Datei an</translation>
    </message>
    <message>
        <source>Please provide a filename to copy to</source>
        <translation>Bitte geben Sie den Zieldateinamen für die Kopie an</translation>
    </message>
    <message>
        <source>Please provide a file to rename</source>
        <translation>Bitte geben Sie eine umzubenennende Datei an</translation>
    </message>
    <message>
        <source>Please provide the new filename</source>
        <translation>Bitte geben Sie den neuen Dateinamen an</translation>
    </message>
    <message>
        <source>Please provide an email address to send this email to.</source>
        <translation>Bitte geben Sie eine E-Mail-Adresse an, an die diese E-Mail gesendet werden soll.</translation>
    </message>
    <message>
        <source>Please provide a return to (From) email address.</source>
        <translation>Bitte geben Sie eine Absenderadresse (Von) an.</translation>
    </message>
    <message>
        <source>Please provide a subject.</source>
        <translation>Bitte geben Sie einen Betreff an.</translation>
    </message>
    <message>
        <source>You did not type your email yet.</source>
        <translation>Sie haben Ihre E-Mail noch nicht geschrieben.</translation>
    </message>
    <message>
        <source>The characters &lt; and &gt; cannot be used here: they would end the command early.</source>
        <translation>Die Zeichen &lt; und &gt; können hier nicht verwendet werden: Sie würden den Befehl vorzeitig beenden.</translation>
    </message>
    <message>
        <source>Please note that you have not specified an email server yet.  Click on File..Preferences..Program to do this.  Your emails will not be sent until you do this.</source>
        <translation>Bitte beachten Sie, dass Sie noch keinen E-Mail-Server angegeben haben.  Klicken Sie dazu auf Datei..Einstellungen..Programm.  Ihre E-Mails werden erst dann gesendet.</translation>
    </message>
    <message>
        <source>Please note that you have not specified an email user id or password.  Click on File..Preferences..Program to do this.  Your emails will not be sent until you do this.</source>
        <translation>Bitte beachten Sie, dass Sie keine E-Mail-Benutzerkennung oder kein Kennwort angegeben haben.  Klicken Sie dazu auf Datei..Einstellungen..Programm.  Ihre E-Mails werden erst dann gesendet.</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Strg+Eingabe</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Tavrik Progress</source>
        <translation>Tavrik-Fortschritt</translation>
    </message>
    <message>
        <source>% complete</source>
        <translation>% abgeschlossen</translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Mouse Location</source>
        <translation>Mausposition</translation>
    </message>
    <message>
        <source>Tavrik Pause</source>
        <translation>Tavrik-Pause</translation>
    </message>
    <message>
        <source>Your macro is pausing.</source>
        <translation>Ihr Makro pausiert.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter your data</source>
        <translation>Geben Sie Ihre Daten ein</translation>
    </message>
    <message>
        <source>(Please note that the field below will expand as you type.)</source>
        <translation>(Das Feld unten wird beim Tippen größer.)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Durchsuchen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Please enter some data</source>
        <translation>Bitte geben Sie Daten ein</translation>
    </message>
    <message>
        <source>The macro %1 - %2 could not be found.  It will be skipped.</source>
        <translation>Das Makro %1 - %2 wurde nicht gefunden.  Es wird übersprungen.</translation>
    </message>
    <message>
        <source>Tavrik Reboot Error</source>
        <translation>Tavrik-Neustartfehler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translation>%1 Mal</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 Mal</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>exported</name>
    <message>
        <source>the file is shorter than its trailer</source>
        <translation>die Datei ist kürzer als ihr Anhang</translation>
    </message>
    <message>
        <source>an offset of its trailer lies beyond the end of the file</source>
        <translation>ein Offset ihres Anhangs liegt hinter dem Dateiende</translation>
    </message>
    <message>
        <source>it holds no program</source>
        <translation>es enthält kein Programm</translation>
    </message>
    <message>
        <source>the offsets of its trailer are out of order</source>
        <translation>die Offsets ihres Anhangs sind nicht in der richtigen Reihenfolge</translation>
    </message>
    <message>
        <source>the program would be larger than 4 GiB</source>
        <translation>das Programm wäre größer als 4 GiB</translation>
    </message>
    <message>
        <source>This macro program cannot run: it is damaged or was not made by Tavrik&apos;s Export command</source>
        <translation>Dieses Makroprogramm kann nicht laufen: Es ist beschädigt oder wurde nicht mit dem Exportbefehl von Tavrik erstellt</translation>
    </message>
    <message>
        <source>it holds no macro</source>
        <translation>es enthält kein Makro</translation>
    </message>
</context>
<context>
    <name>macros</name>
    <message>
        <source>Tavrik detected that your macros are not compatible with this version.  You will need to re-record your macros.</source>
        <translation>Tavrik hat festgestellt, dass Ihre Makros mit dieser Version nicht kompatibel sind.  Sie müssen Ihre Makros neu aufnehmen.</translation>
    </message>
    <message>
        <source>Include Error</source>
        <translation>Fehler beim Einbinden</translation>
    </message>
    <message>
        <source>The hot key &apos;%1&apos; is not available.  You need to choose another hot key. (%2)</source>
        <translation>Das Tastenkürzel „%1“ ist nicht verfügbar.  Sie müssen ein anderes Tastenkürzel wählen. (%2)</translation>
    </message>
    <message>
        <source>This file is empty.</source>
        <translation>Diese Datei ist leer.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>Die Datei „%1“ ist leer.</translation>
    </message>
    <message>
        <source>This file was written by a version of Tavrik that this one cannot read (line 1: &quot;%2&quot;).</source>
        <translation>Diese Datei wurde von einer Tavrik-Version geschrieben, die diese Version nicht lesen kann (Zeile 1: „%2“).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was written by a version of Tavrik that this one cannot read (line 1: &quot;%2&quot;).</source>
        <translation>Die Datei „%1“ wurde von einer Tavrik-Version geschrieben, die diese Version nicht lesen kann (Zeile 1: „%2“).</translation>
    </message>
    <message>
        <source>This file is not a Tavrik macro file (line 1: &quot;%2&quot;).</source>
        <translation>Diese Datei ist keine Tavrik-Makrodatei (Zeile 1: „%2“).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Tavrik macro file (line 1: &quot;%2&quot;).</source>
        <translation>Die Datei „%1“ ist keine Tavrik-Makrodatei (Zeile 1: „%2“).</translation>
    </message>
    <message>
        <source>%1 was not able to open the file for reading.</source>
        <translation>%1 konnte die Datei nicht zum Lesen öffnen.</translation>
    </message>
    <message>
        <source>%1 was not able to open &quot;%2&quot; for reading.</source>
        <translation>%1 konnte „%2“ nicht zum Lesen öffnen.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>It is a folder, not a macro file.</source>
        <translation>Es ist ein Ordner, keine Makrodatei.</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Sie haben keine Berechtigung, sie zu lesen.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>Das System hat keinen Grund angegeben.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 was not able to open %2 for reading.</source>
        <translation>%1 konnte %2 nicht zum Lesen öffnen.</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>größer als %1 MB</translation>
    </message>
    <message>
        <source>Hot key is already used.  Select another.</source>
        <translation>Das Tastenkürzel wird bereits verwendet.  Wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>a file name cannot hold &quot;/&quot;</source>
        <translation>ein Dateiname kann kein „/“ enthalten</translation>
    </message>
    <message>
        <source>a file name cannot hold a NUL character</source>
        <translation>ein Dateiname kann kein NUL-Zeichen enthalten</translation>
    </message>
</context>
<context>
    <name>mail</name>
    <message>
        <source>&amp;Check Email Again</source>
        <translation>E-Mails erneut &amp;abrufen</translation>
    </message>
    <message>
        <source>Checking Email...</source>
        <translation>E-Mails werden abgerufen...</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Do your Email</source>
        <translation>E-Mails bearbeiten</translation>
    </message>
    <message>
        <source>You have mail</source>
        <translation>Sie haben E-Mails</translation>
    </message>
    <message>
        <source>%1 failed to retrieve your email.  Perhaps your settings need to be changed in the File..Preferences window.  (Look in the Program tab).</source>
        <translation>%1 konnte Ihre E-Mails nicht abrufen.  Eventuell müssen Sie Ihre Einstellungen unter Datei..Einstellungen ändern.  (Sehen Sie auf der Registerkarte „Programm“ nach.)</translation>
    </message>
    <message>
        <source>You do not have mail.</source>
        <translation>Sie haben keine E-Mails.</translation>
    </message>
    <message>
        <source>the server closed the connection during the handshake</source>
        <translation>der Server hat die Verbindung während des Handshakes geschlossen</translation>
    </message>
    <message>
        <source>The mail server did not complete its answer in time, so the mail dialogue was ended.</source>
        <translation>Der Mailserver hat seine Antwort nicht rechtzeitig abgeschlossen, daher wurde die Verbindung beendet.</translation>
    </message>
    <message>
        <source>The secure connection to the mail server failed: %1.</source>
        <translation>Die sichere Verbindung zum Mailserver ist fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>the trusted certificates could not be read</source>
        <translation>die vertrauenswürdigen Zertifikate konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>the server did not complete the handshake in time</source>
        <translation>der Server hat den Handshake nicht rechtzeitig abgeschlossen</translation>
    </message>
    <message>
        <source>The email was not sent because its subject is too long for the mail server or holds a line break.</source>
        <translation>Die E-Mail wurde nicht gesendet, weil ihr Betreff für den Mailserver zu lang ist oder einen Zeilenumbruch enthält.</translation>
    </message>
    <message>
        <source>The email was not sent because its send-to address is too long for the mail server or holds a line break.</source>
        <translation>Die E-Mail wurde nicht gesendet, weil ihre Empfängeradresse für den Mailserver zu lang ist oder einen Zeilenumbruch enthält.</translation>
    </message>
    <message>
        <source>The email was not sent because its from address is too long for the mail server or holds a line break.</source>
        <translation>Die E-Mail wurde nicht gesendet, weil ihre Absenderadresse für den Mailserver zu lang ist oder einen Zeilenumbruch enthält.</translation>
    </message>
    <message>
        <source>The (blocking) call was canceled through WSACancelBlockingCall. </source>
        <translation>Der (blockierende) Aufruf wurde durch WSACancelBlockingCall abgebrochen. </translation>
    </message>
    <message>
        <source>The lpWSAData is not a valid pointer.</source>
        <translation>lpWSAData ist kein gültiger Zeiger.</translation>
    </message>
    <message>
        <source>The socket has not been bound with bind. </source>
        <translation>Der Socket wurde nicht mit bind gebunden. </translation>
    </message>
    <message>
        <source>No more socket descriptors are available. </source>
        <translation>Keine weiteren Socket-Deskriptoren verfügbar. </translation>
    </message>
    <message>
        <source>The socket is marked as nonblocking.  The operation would block. </source>
        <translation>Der Socket ist als nicht blockierend markiert.  Der Vorgang würde blockieren. </translation>
    </message>
    <message>
        <source>A blocking Windows Sockets 1.1 operation is in progress. </source>
        <translation>Ein blockierender Windows-Sockets-1.1-Vorgang läuft gerade. </translation>
    </message>
    <message>
        <source>The descriptor is not a socket. </source>
        <translation>Der Deskriptor ist kein Socket. </translation>
    </message>
    <message>
        <source>The option is unknown or unsupported. In particular, SO_BROADCAST is not supported on sockets of type SOCK_STREAM, while SO_DONTLINGER, SO_KEEPALIVE, SO_LINGER, and SO_OOBINLINE are not supported on sockets of type SOCK_DGRAM.</source>
        <translation>Die Option ist unbekannt oder wird nicht unterstützt. Insbesondere wird SO_BROADCAST bei Sockets vom Typ SOCK_STREAM nicht unterstützt, während SO_DONTLINGER, SO_KEEPALIVE, SO_LINGER und SO_OOBINLINE bei Sockets vom Typ SOCK_DGRAM nicht unterstützt werden.</translation>
    </message>
    <message>
        <source>The referenced socket is not of a type that supports the listen operation. </source>
        <translation>Der angegebene Socket hat keinen Typ, der das Lauschen unterstützt. </translation>
    </message>
    <message>
        <source>An attempt has been made to listen on an address in use. </source>
        <translation>Es wurde versucht, an einer bereits verwendeten Adresse zu lauschen. </translation>
    </message>
    <message>
        <source>The requested address is not valid in its context. Normally results from an attempt to bind to an address that is not valid for the local machine, or connect/sendto an address or port that is not valid for a remote machine (e.g. port 0). </source>
        <translation>Die angeforderte Adresse ist in ihrem Kontext ungültig. Meist die Folge des Versuchs, an eine Adresse zu binden, die für den lokalen Rechner ungültig ist, oder an eine Adresse oder einen Port zu verbinden bzw. zu senden, die für einen entfernten Rechner ungültig sind (z. B. Port 0). </translation>
    </message>
    <message>
        <source>The network subsystem has failed. </source>
        <translation>Das Netzwerksubsystem ist ausgefallen. </translation>
    </message>
    <message>
        <source>The virtual circuit was reset by the remote side. i.e. The client connection probably shutdown.</source>
        <translation>Die virtuelle Verbindung wurde von der Gegenseite zurückgesetzt, d. h. die Verbindung wurde wahrscheinlich beendet.</translation>
    </message>
    <message>
        <source>No buffer space is available. </source>
        <translation>Kein Pufferspeicher verfügbar. </translation>
    </message>
    <message>
        <source>The socket is already connected. </source>
        <translation>Der Socket ist bereits verbunden. </translation>
    </message>
    <message>
        <source>Limit on the number of tasks supported by the Windows Sockets implementation has been reached. </source>
        <translation>Die Höchstzahl der von der Windows-Sockets-Implementierung unterstützten Tasks ist erreicht. </translation>
    </message>
    <message>
        <source>Indicates that the underlying network subsystem is not ready for network communication. </source>
        <translation>Das zugrunde liegende Netzwerksubsystem ist nicht für die Netzwerkkommunikation bereit. </translation>
    </message>
    <message>
        <source>The version of Windows Sockets support requested is not provided by this particular Windows Sockets implementation. </source>
        <translation>Die angeforderte Version der Windows-Sockets-Unterstützung wird von dieser Windows-Sockets-Implementierung nicht bereitgestellt. </translation>
    </message>
    <message>
        <source>A successful WSAStartup must occur before using this function. </source>
        <translation>Vor dieser Funktion muss WSAStartup erfolgreich aufgerufen werden. </translation>
    </message>
    <message>
        <source>Authoritative Answer Service not found. </source>
        <translation>Autoritative Antwort: Dienst nicht gefunden. </translation>
    </message>
    <message>
        <source>Non-Authoritative Service not found, or server failure. </source>
        <translation>Nicht-autoritativ: Dienst nicht gefunden oder Serverfehler. </translation>
    </message>
    <message>
        <source>Nonrecoverable errors, the services database is not accessible. </source>
        <translation>Nicht behebbare Fehler, auf die Dienstdatenbank kann nicht zugegriffen werden. </translation>
    </message>
    <message>
        <source>Valid name, no data record of requested type. </source>
        <translation>Gültiger Name, aber kein Datensatz des angeforderten Typs. </translation>
    </message>
    <message>
        <source>Unknown Socket error occured.</source>
        <translation>Unbekannter Socket-Fehler.</translation>
    </message>
    <message>
        <source>The path to your email program is not found.</source>
        <translation>Der Pfad zu Ihrem E-Mail-Programm wurde nicht gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n messages</source>
        <translation>
            <numerusform>Sie haben %n Nachricht</numerusform>
            <numerusform>Sie haben %n Nachrichten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mainwnd</name>
    <message>
        <source>Unable to print the macro list.</source>
        <translation>Die Makroliste konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Schedule a Macro</source>
        <translation>Ein Makro planen</translation>
    </message>
    <message>
        <source>&amp;Schedule this Macro</source>
        <translation>Dieses Makro &amp;planen</translation>
    </message>
    <message>
        <source>&amp;Edit the Schedule for this Macro</source>
        <translation>Zeitplan für dieses Makro &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete the Schedule for this Macro</source>
        <translation>Zeitplan für dieses Makro &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Run &quot;%1&quot;:</source>
        <translation>„%1“ ausführen:</translation>
    </message>
    <message>
        <source>How often</source>
        <translation>Wie oft</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Einmal</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Täglich</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;Wöchentlich</translation>
    </message>
    <message>
        <source>D&amp;ay:</source>
        <translation>T&amp;ag:</translation>
    </message>
    <message>
        <source>&amp;At:</source>
        <translation>&amp;Um:</translation>
    </message>
    <message>
        <source>Choose at least one day.</source>
        <translation>Wählen Sie mindestens einen Tag.</translation>
    </message>
    <message>
        <source>This time has passed; a task set for it would never run. Choose a later time.</source>
        <translation>Dieser Zeitpunkt ist vorbei; eine dafür geplante Aufgabe würde nie ausgeführt. Wählen Sie einen späteren Zeitpunkt.</translation>
    </message>
    <message>
        <source>Tavrik Files (*.tvx *.dat)</source>
        <translation>Tavrik-Dateien (*.tvx *.dat)</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Make a new macro with the Macro Wizard</source>
        <translation>Ein neues Makro mit dem Makro-Assistenten erstellen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Change the selected macro</source>
        <translation>Das ausgewählte Makro ändern</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the selected macro</source>
        <translation>Das ausgewählte Makro löschen</translation>
    </message>
    <message>
        <source>Di&amp;sable</source>
        <translation>Dea&amp;ktivieren</translation>
    </message>
    <message>
        <source>Switch the selected macro&apos;s trigger off or on</source>
        <translation>Den Auslöser des ausgewählten Makros aus- oder einschalten</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ausführen</translation>
    </message>
    <message>
        <source>Play the selected macro (Enter in the list)</source>
        <translation>Das ausgewählte Makro abspielen (Eingabe in der Liste)</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>&amp;Planen</translation>
    </message>
    <message>
        <source>Play the selected macro at set times</source>
        <translation>Das ausgewählte Makro zu festgelegten Zeiten abspielen</translation>
    </message>
    <message>
        <source>&amp;Activate Hot Keys &amp;&amp; Hide</source>
        <translation>&amp;Tastenkürzel aktivieren &amp;&amp; ausblenden</translation>
    </message>
    <message>
        <source>Arm every trigger and hide Tavrik; the stop key stops a macro</source>
        <translation>Alle Auslöser scharf schalten und Tavrik ausblenden; die Stopptaste hält ein Makro an</translation>
    </message>
    <message>
        <source>%1 is perfect for all of the reptitive tasks you find yourself doing everyday, such as playing games, word processing, data and text editing, etc.

Just click the &lt;Add&gt; button to begin.

We hope you enjoy %1.  Please visit our web site at %2</source>
        <translation>%1 ist ideal für alle wiederkehrenden Aufgaben, die Sie täglich erledigen, etwa beim Spielen, in der Textverarbeitung oder beim Bearbeiten von Daten und Texten.

Klicken Sie einfach auf &lt;Hinzufügen&gt;, um zu beginnen.

Wir wünschen Ihnen viel Freude mit %1.  Besuchen Sie unsere Website unter %2</translation>
    </message>
    <message>
        <source>Unable to locate the hotkey</source>
        <translation>Das Tastenkürzel wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Ena&amp;ble</source>
        <translation>A&amp;ktivieren</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Please select a macro to export to an EXE</source>
        <translation>Bitte wählen Sie ein Makro, das als Programm exportiert werden soll</translation>
    </message>
    <message>
        <source>What would you like to name this EXE file?</source>
        <translation>Wie soll diese EXE-Datei heißen?</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programme (*)</translation>
    </message>
    <message>
        <source>The macro could not be exported</source>
        <translation>Das Makro konnte nicht exportiert werden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>It seems that your default Web browser is not properly set up.</source>
        <translation>Ihr Standard-Webbrowser scheint nicht richtig eingerichtet zu sein.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Macro</source>
        <translation>&amp;Makro</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Create Desktop Shortcut</source>
        <translation>Desktop-&amp;Verknüpfung erstellen</translation>
    </message>
    <message>
        <source>Export as &amp;Program...</source>
        <translation>Als &amp;Programm exportieren...</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Auto Start and Hide</source>
        <translation>&amp;Automatisch starten und ausblenden</translation>
    </message>
    <message>
        <source>View &amp;Secure Macros</source>
        <translation>&amp;Geschützte Makros anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Use Tavrik</source>
        <translation>&amp;Wie Sie Tavrik verwenden</translation>
    </message>
    <message>
        <source>&amp;Visit Quorvane on the Web</source>
        <translation>Quorvane im &amp;Web besuchen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Enable/&amp;Disable</source>
        <translation>&amp;Aktivieren/&amp;Deaktivieren</translation>
    </message>
    <message>
        <source>Act&amp;vate Hot Key Mode</source>
        <translation>Tastenkürzel-&amp;Modus aktivieren</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Quick Record</source>
        <translation>&amp;Schnellaufnahme</translation>
    </message>
    <message>
        <source>&amp;Disable all macros</source>
        <translation>Alle Makros &amp;deaktivieren</translation>
    </message>
    <message>
        <source>&amp;Enable all macros</source>
        <translation>Alle Makros &amp;aktivieren</translation>
    </message>
    <message>
        <source>The user guide was not found.</source>
        <translation>Das Benutzerhandbuch wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>There is no system tray: Tavrik is minimised with its hot keys active. Bring it back from the task bar or the window list.</source>
        <translation>Es gibt keinen Infobereich: Tavrik wird mit aktiven Tastenkürzeln minimiert. Holen Sie es über die Taskleiste oder die Fensterliste zurück.</translation>
    </message>
    <message>
        <source>Please select a macro to edit.</source>
        <translation>Bitte wählen Sie ein zu bearbeitendes Makro.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Record it once. Play it back with one key.</source>
        <translation>Einmal aufnehmen. Mit einer Taste abspielen.</translation>
    </message>
    <message>
        <source>Tavrik is in the system tray with its hot keys active. Click its icon to bring the window back.</source>
        <translation>Tavrik ist im Infobereich, seine Tastenkürzel sind aktiv. Klicken Sie auf sein Symbol, um das Fenster zurückzuholen.</translation>
    </message>
</context>
<context>
    <name>model</name>
    <message>
        <source>Hot Key</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Type-A-Macro</source>
        <translation>Type-A-Macro</translation>
    </message>
    <message>
        <source>Wait for a window</source>
        <translation>Auf ein Fenster warten</translation>
    </message>
    <message>
        <source>Please select a macro to create a shortcut for.</source>
        <translation>Bitte wählen Sie ein Makro, für das eine Verknüpfung erstellt werden soll.</translation>
    </message>
    <message>
        <source>Before you create a Desktop Shortcut, you must first save your macro.  Would you like to save it now?</source>
        <translation>Bevor Sie eine Desktop-Verknüpfung erstellen, müssen Sie Ihr Makro speichern.  Möchten Sie es jetzt speichern?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Speichern fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Please select a hot key</source>
        <translation>Bitte wählen Sie ein Tastenkürzel</translation>
    </message>
    <message>
        <source>Please select a macro to delete</source>
        <translation>Bitte wählen Sie ein zu löschendes Makro</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this macro?</source>
        <translation>Möchten Sie dieses Makro wirklich löschen?</translation>
    </message>
    <message>
        <source>Please select a macro to enable/disable.</source>
        <translation>Bitte wählen Sie ein zu aktivierendes oder zu deaktivierendes Makro.</translation>
    </message>
    <message>
        <source>Please select a macro to copy.</source>
        <translation>Bitte wählen Sie ein zu kopierendes Makro.</translation>
    </message>
    <message>
        <source>There is not enough memory to copy this macro.</source>
        <translation>Es ist nicht genügend Speicher vorhanden, um dieses Makro zu kopieren.</translation>
    </message>
    <message>
        <source>Please select a macro to run</source>
        <translation>Bitte wählen Sie ein auszuführendes Makro</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Tavrik was not able to save your macros.</source>
        <translation>Tavrik konnte Ihre Makros nicht speichern.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>You have not specified a password yet.  To create a password for your secure macros click the File menu, click Preferences, then click the Program Tab.

Would you like to edit the secure macro anyway?</source>
        <translation>Sie haben noch kein Kennwort festgelegt.  Um ein Kennwort für Ihre geschützten Makros festzulegen, klicken Sie auf das Menü „Datei“, dann auf „Einstellungen“ und dann auf die Registerkarte „Programm“.

Möchten Sie das geschützte Makro trotzdem bearbeiten?</translation>
    </message>
    <message>
        <source>Please supply a filename to save your macros to.</source>
        <translation>Bitte geben Sie einen Dateinamen an, unter dem Ihre Makros gespeichert werden sollen.</translation>
    </message>
    <message>
        <source>The macro is ready: press Activate Hot Keys &amp; Hide to use it.</source>
        <translation>Das Makro ist bereit: Klicken Sie auf „Tastenkürzel aktivieren &amp; ausblenden“, um es zu verwenden.</translation>
    </message>
    <message>
        <source>The macro is disabled: enable it, then press Activate Hot Keys &amp; Hide to use it.</source>
        <translation>Das Makro ist deaktiviert: Aktivieren Sie es und klicken Sie dann auf „Tastenkürzel aktivieren &amp; ausblenden“, um es zu verwenden.</translation>
    </message>
    <message>
        <source>Type-A-Macro &quot;%1&quot; is ready: press Activate Hot Keys &amp; Hide, then type &quot;%1&quot; to use it.</source>
        <translation>Type-A-Macro „%1“ ist bereit: Klicken Sie auf „Tastenkürzel aktivieren &amp; ausblenden“ und geben Sie dann „%1“ ein, um es zu verwenden.</translation>
    </message>
    <message>
        <source>Type-A-Macro &quot;%1&quot; is disabled: enable it, then press Activate Hot Keys &amp; Hide, then type &quot;%1&quot; to use it.</source>
        <translation>Type-A-Macro „%1“ ist deaktiviert: Aktivieren Sie es, klicken Sie dann auf „Tastenkürzel aktivieren &amp; ausblenden“ und geben Sie „%1“ ein, um es zu verwenden.</translation>
    </message>
    <message>
        <source>The macro for the window &quot;%1&quot; is ready: press Activate Hot Keys &amp; Hide, and it runs when that window appears.</source>
        <translation>Das Makro für das Fenster „%1“ ist bereit: Klicken Sie auf „Tastenkürzel aktivieren &amp; ausblenden“; es läuft, sobald dieses Fenster erscheint.</translation>
    </message>
    <message>
        <source>The macro for the window &quot;%1&quot; is disabled: enable it, then press Activate Hot Keys &amp; Hide, and it runs when that window appears.</source>
        <translation>Das Makro für das Fenster „%1“ ist deaktiviert: Aktivieren Sie es und klicken Sie dann auf „Tastenkürzel aktivieren &amp; ausblenden“; es läuft, sobald dieses Fenster erscheint.</translation>
    </message>
    <message>
        <source>%1 is ready: press Activate Hot Keys &amp; Hide to use it.</source>
        <translation>%1 ist bereit: Klicken Sie auf „Tastenkürzel aktivieren &amp; ausblenden“, um es zu verwenden.</translation>
    </message>
    <message>
        <source>%1 is disabled: enable it, then press Activate Hot Keys &amp; Hide to use it.</source>
        <translation>%1 ist deaktiviert: Aktivieren Sie es und klicken Sie dann auf „Tastenkürzel aktivieren &amp; ausblenden“, um es zu verwenden.</translation>
    </message>
    <message>
        <source>%1 is ready: press Activate Hot Keys &amp; Hide to use it in a window whose title holds &quot;%2&quot;.</source>
        <translation>%1 ist bereit: Klicken Sie auf „Tastenkürzel aktivieren &amp; ausblenden“, um es in einem Fenster zu verwenden, dessen Titel „%2“ enthält.</translation>
    </message>
    <message>
        <source>%1 is disabled: enable it, then press Activate Hot Keys &amp; Hide to use it in a window whose title holds &quot;%2&quot;.</source>
        <translation>%1 ist deaktiviert: Aktivieren Sie es und klicken Sie dann auf „Tastenkürzel aktivieren &amp; ausblenden“, um es in einem Fenster zu verwenden, dessen Titel „%2“ enthält.</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Auslöserart</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Please check the types of events to record, keyboard and/or mouse.</source>
        <translation>Bitte wählen Sie die aufzunehmenden Ereignisarten: Tastatur und/oder Maus.</translation>
    </message>
    <message>
        <source>Press &lt;Ok&gt; to begin recording.  When you are finished recording your macro press the &lt;%1&gt; key on your keyboard.  If you do not want to record a macro now press &lt;Cancel&gt;.</source>
        <translation>Klicken Sie auf &lt;OK&gt;, um die Aufnahme zu beginnen.  Wenn Ihr Makro fertig aufgenommen ist, drücken Sie die Taste &lt;%1&gt; auf Ihrer Tastatur.  Wenn Sie jetzt kein Makro aufnehmen möchten, klicken Sie auf &lt;Abbrechen&gt;.</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>You must supply a password.</source>
        <translation>Sie müssen ein Kennwort angeben.</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Die Kennwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>The old password you typed is not the valid old password.</source>
        <translation>Das eingegebene alte Kennwort ist nicht das gültige alte Kennwort.</translation>
    </message>
    <message>
        <source>Please note that you did not provide an email server.  It is necessary to specify the email server if you create a macro to send an email.</source>
        <translation>Bitte beachten Sie, dass Sie keinen E-Mail-Server angegeben haben.  Ein E-Mail-Server muss angegeben sein, wenn Sie ein Makro erstellen, das eine E-Mail sendet.</translation>
    </message>
    <message>
        <source>You have selected to repeat your macro for a certain length of time.  But you did not specify how much time.</source>
        <translation>Sie haben festgelegt, dass Ihr Makro eine bestimmte Zeit lang wiederholt wird, aber keine Dauer angegeben.</translation>
    </message>
    <message>
        <source>You have selected to have your macros run forever.  When you are ready to stop your macro hit the &lt;%1&gt; key on your keyboard.</source>
        <translation>Sie haben festgelegt, dass Ihre Makros endlos laufen.  Wenn Sie Ihr Makro anhalten möchten, drücken Sie die Taste &lt;%1&gt; auf Ihrer Tastatur.</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>sie kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Tavrik could not make the file %1 for the sample macro to type into (%2), so the sample macro does not run now: it would type into whatever window has the focus.</source>
        <translation>Tavrik konnte die Datei %1, in die das Beispielmakro schreiben soll, nicht anlegen (%2); daher läuft das Beispielmakro jetzt nicht: Es würde in das Fenster schreiben, das gerade den Fokus hat.</translation>
    </message>
    <message>
        <source>Your desktop has no program for plain-text files, so the sample macro does not run now: it would type into whatever window has the focus.

To see it work, open a text editor and put the cursor in it, then press Activate Hot Keys &amp; Hide and %1.</source>
        <translation>Ihr Desktop hat kein Programm für reine Textdateien; daher läuft das Beispielmakro jetzt nicht: Es würde in das Fenster schreiben, das gerade den Fokus hat.

Um es auszuprobieren, öffnen Sie einen Texteditor, setzen Sie den Cursor hinein, klicken Sie auf „Tastenkürzel aktivieren &amp; ausblenden“ und drücken Sie %1.</translation>
    </message>
    <message>
        <source>Tavrik could not start the desktop&apos;s program for plain-text files, so the sample macro does not run now: it would type into whatever window has the focus.</source>
        <translation>Tavrik konnte das Programm des Desktops für reine Textdateien nicht starten; daher läuft das Beispielmakro jetzt nicht: Es würde in das Fenster schreiben, das gerade den Fokus hat.</translation>
    </message>
    <message>
        <source>The text window for the sample macro did not open in time, so the sample macro does not run now: it would type into whatever window has the focus.</source>
        <translation>Das Textfenster für das Beispielmakro hat sich nicht rechtzeitig geöffnet; daher läuft das Beispielmakro jetzt nicht: Es würde in das Fenster schreiben, das gerade den Fokus hat.</translation>
    </message>
    <message>
        <source>In order to schedule a macro, you will need Calyx from Quorvane.  Calyx is a FREE program from Quorvane.  You can download it from our web site.  Would you like to go to the Quorvane web site now?</source>
        <translation>Um ein Makro zu planen, benötigen Sie Calyx von Quorvane.  Calyx ist ein KOSTENLOSES Programm von Quorvane, das Sie von unserer Website herunterladen können.  Möchten Sie jetzt die Website von Quorvane besuchen?</translation>
    </message>
    <message>
        <source>Please select a macro to schedule</source>
        <translation>Bitte wählen Sie ein zu planendes Makro</translation>
    </message>
    <message>
        <source>Before you schedule a macro, you must first save your macro.  Would you like to save it now?</source>
        <translation>Bevor Sie ein Makro planen, müssen Sie Ihr Makro speichern.  Möchten Sie es jetzt speichern?</translation>
    </message>
    <message>
        <source>The scheduled macro &quot;%1&quot; is no longer in &quot;%2&quot;.</source>
        <translation>Das geplante Makro „%1“ ist nicht mehr in „%2“ enthalten.</translation>
    </message>
    <message>
        <source>The scheduled macro &quot;%1&quot; is no longer in &quot;%2&quot;.  Its schedule has been removed.</source>
        <translation>Das geplante Makro „%1“ ist nicht mehr in „%2“ enthalten.  Sein Zeitplan wurde entfernt.</translation>
    </message>
    <message>
        <source>Tavrik was not able to use its key to protect your passwords, so they were not saved.  The passwords saved before are kept.</source>
        <translation>Tavrik konnte seinen Schlüssel zum Schutz Ihrer Kennwörter nicht verwenden, daher wurden sie nicht gespeichert.  Die zuvor gespeicherten Kennwörter bleiben erhalten.</translation>
    </message>
    <message>
        <source>Tavrik is already running, but the file could not be handed to it.</source>
        <translation>Tavrik läuft bereits, aber die Datei konnte nicht übergeben werden.</translation>
    </message>
    <message>
        <source>Tavrik cannot make sure that it runs only once, so it does not start: two copies would overwrite each other&apos;s macros.</source>
        <translation>Tavrik kann nicht sicherstellen, dass es nur einmal läuft, und startet daher nicht: Zwei Instanzen würden gegenseitig ihre Makros überschreiben.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Tavrik could not play the macro &quot;%1&quot;: its macro file &quot;%2&quot; could not be read.</source>
        <translation>Tavrik konnte das Makro „%1“ nicht abspielen: Seine Makrodatei „%2“ ließ sich nicht lesen.</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot; yet: this is a new, empty macro list that will be saved there when it has macros.</source>
        <translation>Die Datei „%1“ gibt es noch nicht: Dies ist eine neue, leere Makroliste, die dort gespeichert wird, sobald sie Makros enthält.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n macros</source>
        <translation>
            <numerusform>Sie haben %n Makro</numerusform>
            <numerusform>Sie haben %n Makros</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Macro</source>
        <translation>%1 Makro</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>no folder private to this user could be made for the lock (the runtime folder, /tmp/tavrik-&lt;user id&gt; and the cache folder were tried)</source>
        <translation>für die Sperre ließ sich kein Ordner anlegen, der nur diesem Benutzer gehört (versucht wurden der Laufzeitordner, /tmp/tavrik-&lt;Benutzer-ID&gt; und der Cache-Ordner)</translation>
    </message>
    <message>
        <source>The operating system is out of memory or resources.</source>
        <translation>Das Betriebssystem hat nicht genügend Speicher oder Ressourcen.</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file. </source>
        <translation>Das Betriebssystem hat den Zugriff auf die angegebene Datei verweigert. </translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Es war nicht genügend Speicher vorhanden, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation>Die EXE-Datei ist ungültig (keine Win32-EXE oder Fehler im EXE-Abbild).</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>Die DDE-Transaktion konnte wegen Zeitüberschreitung der Anfrage nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Die DDE-Transaktion ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>Die DDE-Transaktion konnte nicht abgeschlossen werden, weil andere DDE-Transaktionen verarbeitet wurden.</translation>
    </message>
    <message>
        <source>There is no application associated with the given filename extension.</source>
        <translation>Der angegebenen Dateinamenerweiterung ist keine Anwendung zugeordnet.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found. </source>
        <translation>Die angegebene DLL wurde nicht gefunden. </translation>
    </message>
    <message>
        <source>This is a Wayland session that gives Tavrik no way in, so it runs here through XWayland. What works: the macro list and the editor, macro files, mail, and playing into and recording from X11 programs. What does not: seeing, activating, typing into or recording from native Wayland programs, and hot keys outside X11 programs. To enable it all, an administrator runs: sudo systemctl enable --now tavrik-inputd.socket</source>
        <translation>Dies ist eine Wayland-Sitzung, die Tavrik keinen Zugang gibt; es läuft hier daher über XWayland. Was funktioniert: die Makroliste und der Editor, Makrodateien, E-Mail sowie das Abspielen in X11-Programme und das Aufzeichnen aus ihnen. Was nicht funktioniert: native Wayland-Programme sehen, aktivieren, in sie schreiben oder aus ihnen aufzeichnen, und Tastenkürzel außerhalb von X11-Programmen. Um alles einzuschalten, führt ein Administrator aus: sudo systemctl enable --now tavrik-inputd.socket</translation>
    </message>
    <message>
        <source>cannot move %1 aside: %2</source>
        <translation>%1 kann nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>playback</name>
    <message>
        <source>The system is out of memory or resources.</source>
        <translation>Das System hat nicht genügend Speicher oder Ressourcen.</translation>
    </message>
    <message>
        <source>The specified file (%1) was not found.</source>
        <translation>Die angegebene Datei (%1) wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The specified path (%1) was not found.</source>
        <translation>Der angegebene Pfad (%1) wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation>Die EXE-Datei ist ungültig (keine Win32-EXE oder Fehler im EXE-Abbild).</translation>
    </message>
</context>
<context>
    <name>preferences</name>
    <message>
        <source>&amp;Special Keys</source>
        <translation>&amp;Sondertasten</translation>
    </message>
    <message>
        <source>Function keys, Enter, Escape, Shift, Alt, Control, etc.</source>
        <translation>Funktionstasten, Eingabe, Esc, Umschalt, Alt, Strg usw.</translation>
    </message>
    <message>
        <source>&amp;Bold Special Keys</source>
        <translation>Sondertasten &amp;fett</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Ereignisse</translation>
    </message>
    <message>
        <source>Sounds, Delays, Date/Time, etc.</source>
        <translation>Klänge, Verzögerungen, Datum/Uhrzeit usw.</translation>
    </message>
    <message>
        <source>Bold E&amp;vent Keys</source>
        <translation>&amp;Ereignistasten fett</translation>
    </message>
    <message>
        <source>&amp;Comments</source>
        <translation>&amp;Kommentare</translation>
    </message>
    <message>
        <source>Bold C&amp;omments</source>
        <translation>&amp;Kommentare fett</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>The text that is typed.</source>
        <translation>Der Text, der eingegeben wird.</translation>
    </message>
    <message>
        <source>Bold Te&amp;xt</source>
        <translation>&amp;Text fett</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Select the type of macro you will create most of the time.  This will be your default macro type.</source>
        <translation>Wählen Sie die Art von Makro, die Sie meistens erstellen.  Dies wird Ihr Standard-Makrotyp.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Macro Type</source>
        <translation>Makrotyp</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Acti&amp;vation (shows Tavrik from the tray):</source>
        <translation>Akti&amp;vierung (zeigt Tavrik aus dem Infobereich):</translation>
    </message>
    <message>
        <source>&amp;Enable/Disable (turns all macros on or off):</source>
        <translation>&amp;Aktivieren/Deaktivieren (schaltet alle Makros ein oder aus):</translation>
    </message>
    <message>
        <source>S&amp;top (stops playback and recording):</source>
        <translation>S&amp;topp (hält Wiedergabe und Aufnahme an):</translation>
    </message>
    <message>
        <source>The default is &lt;Pause&gt;.</source>
        <translation>Standard ist &lt;Pause&gt;.</translation>
    </message>
    <message>
        <source>Secure Macro Password</source>
        <translation>Kennwort für geschützte Makros</translation>
    </message>
    <message>
        <source>Type your old password for confirmation</source>
        <translation>Geben Sie zur Bestätigung Ihr altes Kennwort ein</translation>
    </message>
    <message>
        <source>&amp;New Password</source>
        <translation>&amp;Neues Kennwort</translation>
    </message>
    <message>
        <source>Type it a&amp;gain</source>
        <translation>Noch &amp;einmal eingeben</translation>
    </message>
    <message>
        <source>Email Servers</source>
        <translation>E-Mail-Server</translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation>SSL verwenden</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Eingehend</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Ausgehend</translation>
    </message>
    <message>
        <source>User Id</source>
        <translation>Benutzerkennung</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>&amp;Change Progress Window Position</source>
        <translation>Position des Fortschrittsfensters ä&amp;ndern</translation>
    </message>
    <message>
        <source>Record &amp;keyboard events</source>
        <translation>&amp;Tastaturereignisse aufnehmen</translation>
    </message>
    <message>
        <source>Record &amp;mouse events</source>
        <translation>&amp;Mausereignisse aufnehmen</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Recorded &amp;Speed</source>
        <translation>Aufgenommene &amp;Geschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Show Playback Progress</source>
        <translation>Wiedergabefortschritt an&amp;zeigen</translation>
    </message>
    <message>
        <source>I want the macro to</source>
        <translation>Das Makro soll</translation>
    </message>
    <message>
        <source>&amp;Repeat </source>
        <translation>&amp;Wiederholen </translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Repeat &amp;forever until I stop it</source>
        <translation>&amp;Endlos wiederholen, bis ich es anhalte</translation>
    </message>
    <message>
        <source>Repeat for a certain length of time</source>
        <translation>Eine bestimmte Zeit lang wiederholen</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>Stunde(n)</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minute(n)</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>Sekunde(n)</translation>
    </message>
    <message>
        <source>Click the location on the screen where you want the Playback Progress window to appear when you are playing your macros.</source>
        <translation>Klicken Sie auf die Stelle des Bildschirms, an der das Fenster „Wiedergabefortschritt“ erscheinen soll, während Ihre Makros abgespielt werden.</translation>
    </message>
    <message>
        <source>&amp;I like where the Progress window is</source>
        <translation>&amp;Die Position des Fortschrittsfensters passt so</translation>
    </message>
    <message>
        <source>Move the progress window to where you want it.  Then click &apos;I like where the Progress window is&apos;.</source>
        <translation>Verschieben Sie das Fortschrittsfenster an die gewünschte Stelle.  Klicken Sie dann auf „Die Position des Fortschrittsfensters passt so“.</translation>
    </message>
</context>
<context>
    <name>tvx</name>
    <message>
        <source>tvx dump FILE          print the file as JSON</source>
        <translation>tvx dump DATEI         die Datei als JSON ausgeben</translation>
    </message>
    <message>
        <source>tvx convert IN OUT     rewrite any version as version 1.6</source>
        <translation>tvx convert EIN AUS    jede Version als Version 1.6 neu schreiben</translation>
    </message>
    <message>
        <source>tvx text FILE          print each recorded macro as macro text</source>
        <translation>tvx text DATEI         jedes aufgenommene Makro als Makrotext ausgeben</translation>
    </message>
    <message>
        <source>tvx parse              print the events of the macro text on standard input</source>
        <translation>tvx parse              die Ereignisse des Makrotexts der Standardeingabe ausgeben</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>tvx --help             print this text</source>
        <translation>tvx --help             diesen Text ausgeben</translation>
    </message>
    <message>
        <source>tvx --version          print the version</source>
        <translation>tvx --version          die Version ausgeben</translation>
    </message>
    <message>
        <source>tvx: out of memory</source>
        <translation>tvx: nicht genügend Speicher</translation>
    </message>
    <message>
        <source>tvx: no command given</source>
        <translation>tvx: kein Befehl angegeben</translation>
    </message>
    <message>
        <source>tvx: unknown command &apos;%1&apos;</source>
        <translation>tvx: unbekannter Befehl „%1“</translation>
    </message>
    <message numerus="yes">
        <source>tvx: %1 takes %n arguments</source>
        <translation>
            <numerusform>tvx: %1 erwartet %n Argument</numerusform>
            <numerusform>tvx: %1 erwartet %n Argumente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>welkin</name>
    <message>
        <source>Tavrik could not be started: the program &quot;%1&quot; was not found. It may have been moved or uninstalled.</source>
        <translation>Tavrik konnte nicht gestartet werden: Das Programm „%1“ wurde nicht gefunden. Es wurde vielleicht verschoben oder deinstalliert.</translation>
    </message>
    <message>
        <source>Tavrik could not be started: the folder of &quot;%1&quot; was not found. It may have been moved or uninstalled.</source>
        <translation>Tavrik konnte nicht gestartet werden: Der Ordner von „%1“ wurde nicht gefunden. Er wurde vielleicht verschoben oder deinstalliert.</translation>
    </message>
    <message>
        <source>Tavrik could not be started: you are not allowed to run &quot;%1&quot;.</source>
        <translation>Tavrik konnte nicht gestartet werden: Sie dürfen „%1“ nicht ausführen.</translation>
    </message>
    <message>
        <source>Tavrik could not be started: the system is out of memory or resources.</source>
        <translation>Tavrik konnte nicht gestartet werden: Dem System fehlt Speicher oder es fehlen Ressourcen.</translation>
    </message>
    <message>
        <source>Tavrik could not be started: &quot;%1&quot; is not a program that this system can run.</source>
        <translation>Tavrik konnte nicht gestartet werden: „%1“ ist kein Programm, das dieses System ausführen kann.</translation>
    </message>
    <message>
        <source>Tavrik could not be started: &quot;%1&quot; is not a program, and no program is set up to open it.</source>
        <translation>Tavrik konnte nicht gestartet werden: „%1“ ist kein Programm, und kein Programm ist zum Öffnen eingerichtet.</translation>
    </message>
    <message>
        <source>Tavrik could not be started from &quot;%1&quot;.</source>
        <translation>Tavrik konnte nicht aus „%1“ gestartet werden.</translation>
    </message>
</context>
<context>
    <name>widgets</name>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Reading the macros of %1...</source>
        <translation>Die Makros von %1 werden gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Launch a list of programs</source>
        <translation>Eine Liste von Programmen &amp;starten</translation>
    </message>
    <message>
        <source>With this option you can launch programs, documents, access web sites and send email  with just one key!</source>
        <translation>Mit dieser Option können Sie mit nur einer Taste Programme und Dokumente starten, Websites aufrufen und E-Mails senden!</translation>
    </message>
    <message>
        <source>&amp;Remember mouse and keyboard events</source>
        <translation>Maus- und Tastatureingaben &amp;merken</translation>
    </message>
    <message>
        <source>With this option you can record your keystrokes and mouse clicks, or type them, and play them back whenever you like.</source>
        <translation>Mit dieser Option können Sie Ihre Tastatureingaben und Mausklicks aufnehmen oder eintippen und jederzeit wieder abspielen.</translation>
    </message>
    <message>
        <source>Activate a program and send it keystrokes and mouse events</source>
        <translation>Ein Programm aktivieren und ihm Tastatur- und Mausereignisse senden</translation>
    </message>
    <message>
        <source>With this option you can launch a program and send it a macro after a specified time delay!</source>
        <translation>Mit dieser Option können Sie ein Programm starten und ihm nach einer festgelegten Verzögerung ein Makro senden!</translation>
    </message>
    <message>
        <source>Display a &amp;menu of macros to run</source>
        <translation>Ein &amp;Menü mit auszuführenden Makros anzeigen</translation>
    </message>
    <message>
        <source>With this option you can pick from a menu of your macros with just one key.</source>
        <translation>Mit dieser Option können Sie mit nur einer Taste aus einem Menü Ihrer Makros wählen.</translation>
    </message>
    <message>
        <source>&amp;Do not show me this message again.</source>
        <translation>Diese Meldung &amp;nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>Sample Macros?</source>
        <translation>Beispielmakros?</translation>
    </message>
    <message>
        <source>Would you like to run the Sample macro now?  It is a VERY helpful way to learn what macros are and what Tavrik does for you.</source>
        <translation>Möchten Sie das Beispielmakro jetzt ausführen?  So lernen Sie SEHR gut, was Makros sind und was Tavrik für Sie tun kann.</translation>
    </message>
    <message>
        <source>&amp;Yes, Show me the sample macros</source>
        <translation>&amp;Ja, zeigen Sie mir die Beispielmakros</translation>
    </message>
    <message>
        <source>&amp;No, let me start using Tavrik now</source>
        <translation>&amp;Nein, ich möchte Tavrik jetzt verwenden</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>This is a secure macro.  Please type your password.</source>
        <translation>Dies ist ein geschütztes Makro.  Bitte geben Sie Ihr Kennwort ein.</translation>
    </message>
    <message>
        <source>Invalid password</source>
        <translation>Ungültiges Kennwort</translation>
    </message>
    <message>
        <source>New Hot Key</source>
        <translation>Neues Tastenkürzel</translation>
    </message>
    <message>
        <source>You must now pick a hot key for the new macro.</source>
        <translation>Sie müssen nun ein Tastenkürzel für das neue Makro wählen.</translation>
    </message>
    <message>
        <source>About Tavrik</source>
        <translation>Über Tavrik</translation>
    </message>
    <message>
        <source>Tavrik Version 5.0

Record keyboard and mouse macros and play them back with a hot key.</source>
        <translation>Tavrik Version 5.0

Nehmen Sie Tastatur- und Mausmakros auf und spielen Sie sie mit einem Tastenkürzel ab.</translation>
    </message>
</context>
<context>
    <name>wizard</name>
    <message>
        <source>Activate a program</source>
        <translation>Ein Programm aktivieren</translation>
    </message>
    <message>
        <source>Window Title (may be a partial title)</source>
        <translation>Fenstertitel (auch ein Teil des Titels)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Durchsuchen</translation>
    </message>
    <message>
        <source>&amp;Activate a window</source>
        <translation>Ein Fenster &amp;aktivieren</translation>
    </message>
    <message>
        <source>&amp;Launch a program and activate it</source>
        <translation>Ein Programm starten und a&amp;ktivieren</translation>
    </message>
    <message>
        <source>Launch a &amp;program</source>
        <translation>Ein &amp;Programm starten</translation>
    </message>
    <message>
        <source>Launch Program</source>
        <translation>Programm starten</translation>
    </message>
    <message>
        <source>Program Filename</source>
        <translation>Programmdateiname</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>&amp;Default Folder</source>
        <translation>&amp;Standardordner</translation>
    </message>
    <message>
        <source>De&amp;lay (In seconds)</source>
        <translation>Ver&amp;zögerung (in Sekunden)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Programs (*.exe *.lnk *.desktop *.sh);;All files (*)</source>
        <translation>Programme (*.exe *.lnk *.desktop *.sh);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 32767.</source>
        <translation>Geben Sie eine ganze Zahl zwischen 0 und 32767 ein.</translation>
    </message>
    <message>
        <source>Please enter the Window Title of the window to activate.</source>
        <translation>Bitte geben Sie den Fenstertitel des zu aktivierenden Fensters ein.</translation>
    </message>
    <message>
        <source>Please enter the Program Filename to launch.</source>
        <translation>Bitte geben Sie den Dateinamen des zu startenden Programms ein.</translation>
    </message>
    <message>
        <source>Would you like to activate the window named %1 now?</source>
        <translation>Möchten Sie das Fenster mit dem Namen %1 jetzt aktivieren?</translation>
    </message>
    <message>
        <source>Would you like to launch and activate %1 now?</source>
        <translation>Möchten Sie %1 jetzt starten und aktivieren?</translation>
    </message>
    <message>
        <source>Would you like to launch %1 now?</source>
        <translation>Möchten Sie %1 jetzt starten?</translation>
    </message>
    <message>
        <source>Tavrik could not locate the window named %1.  Would you like to go ahead and create the macro?</source>
        <translation>Tavrik konnte das Fenster mit dem Namen %1 nicht finden.  Möchten Sie das Makro trotzdem erstellen?</translation>
    </message>
    <message>
        <source>Tavrik could not load %1.  Would you like to go ahead and create the macro?</source>
        <translation>Tavrik konnte %1 nicht laden.  Möchten Sie das Makro trotzdem erstellen?</translation>
    </message>
    <message>
        <source>Create a menu</source>
        <translation>Ein Menü erstellen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Test the Menu</source>
        <translation>Menü &amp;testen</translation>
    </message>
    <message>
        <source>Pick the macros you want listed in your menu.  Just click the arrows to move them back and forth. </source>
        <translation>Wählen Sie die Makros, die in Ihrem Menü erscheinen sollen.  Verschieben Sie sie einfach mit den Pfeilen hin und her. </translation>
    </message>
    <message>
        <source>Your macros</source>
        <translation>Ihre Makros</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Your menu</source>
        <translation>Ihr Menü</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Macro Name</source>
        <translation>Makroname</translation>
    </message>
    <message>
        <source>What would you like to call this macro?</source>
        <translation>Wie möchten Sie dieses Makro nennen?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please select a macro in your menu to delete.</source>
        <translation>Bitte wählen Sie in Ihrem Menü ein zu löschendes Makro.</translation>
    </message>
    <message>
        <source>Menu Title</source>
        <translation>Menütitel</translation>
    </message>
    <message>
        <source>What would you like the title on your menu to be?</source>
        <translation>Welchen Titel soll Ihr Menü haben?</translation>
    </message>
    <message>
        <source>Select a program to run</source>
        <translation>Auszuführendes Programm auswählen</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Normal anzeigen</translation>
    </message>
    <message>
        <source>Show Minimized</source>
        <translation>Minimiert anzeigen</translation>
    </message>
    <message>
        <source>Show Maximized</source>
        <translation>Maximiert anzeigen</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Programs (*.exe *.bat *.com *.sh *.desktop);;All files (*)</source>
        <translation>Programme (*.exe *.bat *.com *.sh *.desktop);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Please enter a program in the command line field (or click browse).</source>
        <translation>Bitte geben Sie im Befehlszeilenfeld ein Programm ein (oder klicken Sie auf „Durchsuchen“).</translation>
    </message>
    <message>
        <source>List programs to launch</source>
        <translation>Zu startende Programme auflisten</translation>
    </message>
    <message>
        <source>Commands to run (They will be run in the order they are listed)</source>
        <translation>Auszuführende Befehle (sie werden in der aufgeführten Reihenfolge ausgeführt)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Please select a program to delete</source>
        <translation>Bitte wählen Sie ein zu löschendes Programm</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Record a macro</source>
        <translation>Ein Makro aufnehmen</translation>
    </message>
    <message>
        <source>Record &amp;keyboard events</source>
        <translation>&amp;Tastaturereignisse aufnehmen</translation>
    </message>
    <message>
        <source>Record &amp;mouse events</source>
        <translation>&amp;Mausereignisse aufnehmen</translation>
    </message>
    <message>
        <source>Recorded &amp;Speed</source>
        <translation>Aufgenommene &amp;Geschwindigkeit</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>&amp;Show Playback Progress</source>
        <translation>Wiedergabefortschritt an&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <source>Create/&amp;Edit</source>
        <translation>Erstellen/&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Click Record, then do what your macro should do.  Press the stop key when you are done; Tavrik comes back with your recording.</source>
        <translation>Klicken Sie auf „Aufnehmen“ und führen Sie dann aus, was Ihr Makro tun soll.  Drücken Sie die Stopptaste, wenn Sie fertig sind; Tavrik kehrt mit Ihrer Aufnahme zurück.</translation>
    </message>
    <message>
        <source>Stop key:</source>
        <translation>Stopptaste:</translation>
    </message>
    <message>
        <source>Create/Edit is where macro text is typed: click it to type a macro instead of recording one, or to change what you recorded.</source>
        <translation>Unter „Erstellen/Bearbeiten“ wird Makrotext eingegeben: Klicken Sie darauf, um ein Makro einzutippen statt es aufzunehmen, oder um Ihre Aufnahme zu ändern.</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Unable to set the hook.</source>
        <translation>Der Hook konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Your macro recording was interrupted by either a &lt;Ctrl&gt;+&lt;Esc&gt;, &lt;Ctrl&gt;+&lt;Alt&gt;+&lt;Del&gt;, or &lt;Alt&gt;+&lt;Esc&gt;.  Due to a limitation of Windows Tavrik is not able to record these keystrokes.  Your recording will be stopped.</source>
        <translation>Ihre Makroaufnahme wurde durch &lt;Strg&gt;+&lt;Esc&gt;, &lt;Strg&gt;+&lt;Alt&gt;+&lt;Entf&gt; oder &lt;Alt&gt;+&lt;Esc&gt; unterbrochen.  Wegen einer Einschränkung von Windows kann Tavrik diese Tastenanschläge nicht aufnehmen.  Ihre Aufnahme wird beendet.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>I want the macro to:</source>
        <translation>Das Makro soll:</translation>
    </message>
    <message>
        <source>&amp;Repeat </source>
        <translation>&amp;Wiederholen </translation>
    </message>
    <message>
        <source>Repeat &amp;forever until I stop it</source>
        <translation>&amp;Endlos wiederholen, bis ich es anhalte</translation>
    </message>
    <message>
        <source>Repeat for a certain length of time</source>
        <translation>Eine bestimmte Zeit lang wiederholen</translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>Stunde(n)</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minute(n)</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>Sekunde(n)</translation>
    </message>
    <message>
        <source>You have selected to repeat your macro for a certain length of time.  But you did not specify how much time.</source>
        <translation>Sie haben festgelegt, dass Ihr Makro eine bestimmte Zeit lang wiederholt wird, aber keine Dauer angegeben.</translation>
    </message>
    <message>
        <source>You have selected to have your macro run forever.  When you are ready to stop your macro hit the &lt;%1&gt; key on your keyboard.</source>
        <translation>Sie haben festgelegt, dass Ihr Makro endlos läuft.  Wenn Sie Ihr Makro anhalten möchten, drücken Sie die Taste &lt;%1&gt; auf Ihrer Tastatur.</translation>
    </message>
    <message>
        <source>Select a hot key</source>
        <translation>Tastenkürzel auswählen</translation>
    </message>
    <message>
        <source>This macro works with any program</source>
        <translation>Dieses Makro funktioniert mit jedem Programm</translation>
    </message>
    <message>
        <source>This macro works with a specific program</source>
        <translation>Dieses Makro funktioniert mit einem bestimmten Programm</translation>
    </message>
    <message>
        <source>Window title (may be part of the title)</source>
        <translation>Fenstertitel (auch ein Teil des Titels)</translation>
    </message>
    <message>
        <source>Select a hot key to launch your macro with.  Do this by pressing the key combination on your keyboard while the cursor is on the hot key field.</source>
        <translation>Wählen Sie ein Tastenkürzel, mit dem Ihr Makro gestartet wird.  Drücken Sie dazu die Tastenkombination auf Ihrer Tastatur, während der Cursor im Feld „Tastenkürzel“ steht.</translation>
    </message>
    <message>
        <source>For example, if you want &apos;Ctrl + B&apos; to be your hot key, place the cursor on the hot key field, then hold down the &lt;Ctrl&gt; key and the &lt;B&gt; key at the same time.</source>
        <translation>Wenn zum Beispiel „Ctrl + B“ Ihr Tastenkürzel sein soll, setzen Sie den Cursor in das Feld „Tastenkürzel“ und halten Sie dann gleichzeitig die Tasten &lt;Strg&gt; und &lt;B&gt; gedrückt.</translation>
    </message>
    <message>
        <source>Tavrik will suggest a hot key that is available.</source>
        <translation>Tavrik schlägt ein freies Tastenkürzel vor.</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Please specify the title of the program you want this macro to work with.</source>
        <translation>Bitte geben Sie den Titel des Programms an, mit dem dieses Makro arbeiten soll.</translation>
    </message>
    <message>
        <source>Type-A-Macro</source>
        <translation>Type-A-Macro</translation>
    </message>
    <message>
        <source>Type the key sequence you want to use to launch your macro.</source>
        <translation>Geben Sie die Tastenfolge ein, mit der Sie Ihr Makro starten möchten.</translation>
    </message>
    <message>
        <source>Your key sequence must contain something other than only spaces.</source>
        <translation>Ihre Tastenfolge muss mehr als nur Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Hint:  Be sure you use a key sequence that you would not type otherwise, or the macro will play when you do not mean it to.</source>
        <translation>Tipp:  Verwenden Sie eine Tastenfolge, die Sie sonst nie eingeben, damit das Makro nicht ungewollt abgespielt wird.</translation>
    </message>
    <message>
        <source>We recommend a sequence that mixes a lowercase and a capital letter, such as &apos;nP&apos;, because such sequences seldom occur in ordinary typing.</source>
        <translation>Wir empfehlen eine Folge aus einem Klein- und einem Großbuchstaben wie „nP“, denn solche Folgen kommen beim normalen Tippen selten vor.</translation>
    </message>
    <message>
        <source>Wait for a Window</source>
        <translation>Auf ein Fenster warten</translation>
    </message>
    <message>
        <source>You can set up a macro to launch when a certain window appears.  Specify that window by typing in the title of that window.  It can be part of the title if you like.</source>
        <translation>Sie können ein Makro starten lassen, wenn ein bestimmtes Fenster erscheint.  Geben Sie dazu den Titel dieses Fensters ein.  Auch ein Teil des Titels genügt.</translation>
    </message>
    <message>
        <source>Your Window Title must contain something other than only spaces.</source>
        <translation>Ihr Fenstertitel muss mehr als nur Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Create Macro</source>
        <translation>Makro erstellen</translation>
    </message>
    <message>
        <source>What would you like your macro to do?</source>
        <translation>Was soll Ihr Makro tun?</translation>
    </message>
    <message>
        <source>Choose a Trigger</source>
        <translation>Auslöser auswählen</translation>
    </message>
    <message>
        <source>How would you like to launch your macro?</source>
        <translation>Wie möchten Sie Ihr Makro starten?</translation>
    </message>
    <message>
        <source>Press a Hot Key to launch the macro</source>
        <translation>Ein Tastenkürzel drücken, um das Makro zu starten</translation>
    </message>
    <message>
        <source>Use Type-A-Macro to launch a macro</source>
        <translation>Type-A-Macro zum Starten eines Makros verwenden</translation>
    </message>
    <message>
        <source>Wait for a certain window to appear then launch the macro</source>
        <translation>Auf ein bestimmtes Fenster warten und dann das Makro starten</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>For example, &apos;Ctrl + N&apos; can type your name or launch your favorite program(s).</source>
        <translation>Mit „Ctrl + N“ können Sie zum Beispiel Ihren Namen eingeben oder Ihre Lieblingsprogramme starten.</translation>
    </message>
    <message>
        <source>For example, in your word processor if you type &apos;jd&apos; you can have a macro that will replace &apos;jd&apos; with &apos;John Doe&apos;.  This is handy when you find yourself typing the same phrase, sentence, or paragraph in a document again and again.</source>
        <translation>Wenn Sie zum Beispiel in Ihrer Textverarbeitung „jd“ eingeben, kann ein Makro „jd“ durch „John Doe“ ersetzen.  Das ist praktisch, wenn Sie dieselbe Wendung, denselben Satz oder Absatz immer wieder in ein Dokument schreiben.</translation>
    </message>
    <message>
        <source>For example, you can have macro set up to run when a window such as &apos;Notepad&apos; displays.  This is handy when you find yourself doing the same thing over and over again when you start a certain program or window.</source>
        <translation>Sie können zum Beispiel ein Makro ausführen lassen, sobald ein Fenster wie „Editor“ erscheint.  Das ist praktisch, wenn Sie beim Start eines bestimmten Programms oder Fensters immer wieder dasselbe tun.</translation>
    </message>
    <message>
        <source>For example, &apos;Ctrl + N&apos; can type your name.</source>
        <translation>Mit „Ctrl + N“ können Sie zum Beispiel Ihren Namen eingeben.</translation>
    </message>
    <message>
        <source>Enter a description</source>
        <translation>Beschreibung eingeben</translation>
    </message>
    <message>
        <source>Make this a Se&amp;cure macro</source>
        <translation>Dies zu einem ges&amp;chützten Makro machen</translation>
    </message>
    <message>
        <source>You may enter a description of this macro if you wish.</source>
        <translation>Wenn Sie möchten, können Sie eine Beschreibung dieses Makros eingeben.</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Macro Wizard</source>
        <translation>Makro-Assistent</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translation>%1 Mal</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 Mal</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>for %1</source>
        <translation>für %1</translation>
    </message>
</context>
</TS>
