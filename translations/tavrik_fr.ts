<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>app</name>
    <message>
        <source>Usage: tavrik [-m] [FILE.tvx]
       tavrik -r TRIGGER FILE.tvx
Record keyboard and mouse macros and play them back.

  -m, /m           start hidden, with every trigger armed
  -r TRIGGER       play the macro with this trigger from FILE.tvx, then end
                   (also written -rTRIGGER, for example -r &quot;Ctrl + Alt + K&quot;)
      --help       print this text and end
      --version    print the version and end

The stop key (Pause unless changed in Preferences) stops a macro that plays.
The user guide opens with F1 in the program; see also tavrik(1) and tvx(1).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tavrik: unknown option &apos;%1&apos;
Try &apos;tavrik --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>crash</name>
    <message>
        <source>An Exception Has Occured</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>Time Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify a time delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can insert a pause in the middle of your macro.  A small window will be displayed allowing you to continue or cancel the macro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where do you want the pause window displayed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Message to display in the pause window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Clicks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can have your macro click the mouse by hittnig a hot key.  This is very useful for disabled persons who have difficulty using the mouse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just select the type of click you want</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the macro is executed the current date and/or time will be typed.  Use the lists below to determine your how the date and/or time will be displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PrtSc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scroll Lk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ente&amp;r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;ge Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Caps Lk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Page Dn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Shift Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;hift Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Control Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Control Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alt Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alt Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call DLL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy/Ren/Del File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to set the hook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Macro Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click the command you want.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What kind of data will be typed at this point in the macro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a label that reminds you of what will be typed at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to read the macro text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can switch to another window or launch a program in the middle of a macro.  The active window can then receive keystrokes and mouse events.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Activate a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Launch a program and activate it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch a &amp;program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Title (may be a partial title)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;lay (In seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play a .WAV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Files (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wait for the .WAV file to finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your macro can import keystrokes and other events from another file.  The file is included each time the macro runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro Data File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call a DLL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can call a function in a DLL from a macro.  Just type the filename of the DLL then the function name.  Be sure it is spelled correctly and the letters are the correct &apos;case&apos; (meaning uppercase or lowercase).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DLL Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DLL Files (*.dll *.so)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function to call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy, Rename, or Delete a File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At this point in the macro I want to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where are you copying it to?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What file would you like to copy?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What file would you like to rename?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What file would you like to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which macro would you like to call from this macro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Log Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the computer starts again I want to run a macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose a Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically send an email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start my email program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a window title to look for when the macro executes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a program to launch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The .wav file is not found on the disk.  Please choose again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a filename.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is an invalid time delay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please provide a function name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have elected to run a macro when the computer restarts.  Please choose that macro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please provide a file to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please provide a file to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please provide a filename to copy to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please provide a file to rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please provide the new filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please provide an email address to send this email to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please provide a return to (From) email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please provide a subject.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You did not type your email yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The characters &lt; and &gt; cannot be used here: they would end the command early.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please note that you have not specified an email server yet.  Click on File..Preferences..Program to do this.  Your emails will not be sent until you do this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please note that you have not specified an email user id or password.  Click on File..Preferences..Program to do this.  Your emails will not be sent until you do this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Tavrik Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrik Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your macro is pausing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Please note that the field below will expand as you type.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter some data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macro %1 - %2 could not be found.  It will be skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrik Reboot Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exported</name>
    <message>
        <source>the file is shorter than its trailer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an offset of its trailer lies beyond the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the offsets of its trailer are out of order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program would be larger than 4 GiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This macro program cannot run: it is damaged or was not made by Tavrik&apos;s Export command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no macro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>macros</name>
    <message>
        <source>Tavrik detected that your macros are not compatible with this version.  You will need to re-record your macros.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hot key &apos;%1&apos; is not available.  You need to choose another hot key. (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file was written by a version of Tavrik that this one cannot read (line 1: &quot;%2&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was written by a version of Tavrik that this one cannot read (line 1: &quot;%2&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a Tavrik macro file (line 1: &quot;%2&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Tavrik macro file (line 1: &quot;%2&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not able to open the file for reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not able to open &quot;%2&quot; for reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder, not a macro file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not able to open %2 for reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot key is already used.  Select another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file name cannot hold &quot;/&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file name cannot hold a NUL character</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mail</name>
    <message>
        <source>&amp;Check Email Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Email...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do your Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have %1 messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed to retrieve your email.  Perhaps your settings need to be changed in the File..Preferences window.  (Look in the Program tab).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have mail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server closed the connection during the handshake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server did not complete its answer in time, so the mail dialogue was ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The secure connection to the mail server failed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the trusted certificates could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server did not complete the handshake in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path to your email program is not found.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The email was not sent because its subject is too long for the mail server or holds a line break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The email was not sent because its send-to address is too long for the mail server or holds a line break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The email was not sent because its from address is too long for the mail server or holds a line break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The (blocking) call was canceled through WSACancelBlockingCall. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lpWSAData is not a valid pointer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The socket has not been bound with bind. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more socket descriptors are available. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The socket is marked as nonblocking.  The operation would block. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A blocking Windows Sockets 1.1 operation is in progress. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The descriptor is not a socket. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option is unknown or unsupported. In particular, SO_BROADCAST is not supported on sockets of type SOCK_STREAM, while SO_DONTLINGER, SO_KEEPALIVE, SO_LINGER, and SO_OOBINLINE are not supported on sockets of type SOCK_DGRAM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The referenced socket is not of a type that supports the listen operation. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An attempt has been made to listen on an address in use. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The requested address is not valid in its context. Normally results from an attempt to bind to an address that is not valid for the local machine, or connect/sendto an address or port that is not valid for a remote machine (e.g. port 0). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network subsystem has failed. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The virtual circuit was reset by the remote side. i.e. The client connection probably shutdown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No buffer space is available. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The socket is already connected. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit on the number of tasks supported by the Windows Sockets implementation has been reached. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicates that the underlying network subsystem is not ready for network communication. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The version of Windows Sockets support requested is not provided by this particular Windows Sockets implementation. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A successful WSAStartup must occur before using this function. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authoritative Answer Service not found. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Authoritative Service not found, or server failure. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nonrecoverable errors, the services database is not accessible. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid name, no data record of requested type. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Socket error occured.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainwnd</name>
    <message>
        <source>Unable to print the macro list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule a Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schedule this Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit the Schedule for this Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete the Schedule for this Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run &quot;%1&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;ay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;At:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose at least one day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This time has passed; a task set for it would never run. Choose a later time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrik Files (*.tvx *.dat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a new macro with the Macro Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the selected macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Di&amp;sable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the selected macro&apos;s trigger off or on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the selected macro (Enter in the list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the selected macro at set times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Activate Hot Keys &amp;&amp; Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arm every trigger and hide Tavrik; the stop key stops a macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is perfect for all of the reptitive tasks you find yourself doing everyday, such as playing games, word processing, data and text editing, etc.

Just click the &lt;Add&gt; button to begin.

We hope you enjoy %1.  Please visit our web site at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to locate the hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ena&amp;ble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a macro to export to an EXE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What would you like to name this EXE file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macro could not be exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It seems that your default Web browser is not properly set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create Desktop Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as &amp;Program...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Auto Start and Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View &amp;Secure Macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to Use Tavrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit Quorvane on the Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enable/&amp;Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Act&amp;vate Hot Key Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quick Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disable all macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enable all macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user guide was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no system tray: Tavrik is minimised with its hot keys active. Bring it back from the task bar or the window list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a macro to edit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>model</name>
    <message>
        <source>Hot Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type-A-Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a macro to create a shortcut for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before you create a Desktop Shortcut, you must first save your macro.  Would you like to save it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a hot key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a macro to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this macro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a macro to enable/disable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a macro to copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to copy this macro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a macro to run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrik was not able to save your macros.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not specified a password yet.  To create a password for your secure macros click the File menu, click Preferences, then click the Program Tab.

Would you like to edit the secure macro anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please supply a filename to save your macros to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have %1 macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macro is ready: press Activate Hot Keys &amp; Hide to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macro is disabled: enable it, then press Activate Hot Keys &amp; Hide to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type-A-Macro &quot;%1&quot; is ready: press Activate Hot Keys &amp; Hide, then type &quot;%1&quot; to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type-A-Macro &quot;%1&quot; is disabled: enable it, then press Activate Hot Keys &amp; Hide, then type &quot;%1&quot; to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macro for the window &quot;%1&quot; is ready: press Activate Hot Keys &amp; Hide, and it runs when that window appears.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macro for the window &quot;%1&quot; is disabled: enable it, then press Activate Hot Keys &amp; Hide, and it runs when that window appears.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is ready: press Activate Hot Keys &amp; Hide to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is disabled: enable it, then press Activate Hot Keys &amp; Hide to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is ready: press Activate Hot Keys &amp; Hide to use it in a window whose title holds &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is disabled: enable it, then press Activate Hot Keys &amp; Hide to use it in a window whose title holds &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the types of events to record, keyboard and/or mouse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press &lt;Ok&gt; to begin recording.  When you are finished recording your macro press the &lt;%1&gt; key on your keyboard.  If you do not want to record a macro now press &lt;Cancel&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must supply a password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The old password you typed is not the valid old password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please note that you did not provide an email server.  It is necessary to specify the email server if you create a macro to send an email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected to repeat your macro for a certain length of time.  But you did not specify how much time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected to have your macros run forever.  When you are ready to stop your macro hit the &lt;%1&gt; key on your keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrik could not make the file %1 for the sample macro to type into (%2), so the sample macro does not run now: it would type into whatever window has the focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your desktop has no program for plain-text files, so the sample macro does not run now: it would type into whatever window has the focus.

To see it work, open a text editor and put the cursor in it, then press Activate Hot Keys &amp; Hide and %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrik could not start the desktop&apos;s program for plain-text files, so the sample macro does not run now: it would type into whatever window has the focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text window for the sample macro did not open in time, so the sample macro does not run now: it would type into whatever window has the focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In order to schedule a macro, you will need Calyx from Quorvane.  Calyx is a FREE program from Quorvane.  You can download it from our web site.  Would you like to go to the Quorvane web site now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a macro to schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before you schedule a macro, you must first save your macro.  Would you like to save it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scheduled macro &quot;%1&quot; is no longer in &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scheduled macro &quot;%1&quot; is no longer in &quot;%2&quot;.  Its schedule has been removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrik was not able to use its key to protect your passwords, so they were not saved.  The passwords saved before are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrik is already running, but the file could not be handed to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrik cannot make sure that it runs only once, so it does not start: two copies would overwrite each other&apos;s macros.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no folder private to this user could be made for the lock (the runtime folder, /tmp/tavrik-&lt;user id&gt; and the cache folder were tried)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operating system is out of memory or resources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no application associated with the given filename extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>playback</name>
    <message>
        <source>The system is out of memory or resources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified file (%1) was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified path (%1) was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>preferences</name>
    <message>
        <source>&amp;Special Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function keys, Enter, Escape, Shift, Alt, Control, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bold Special Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds, Delays, Date/Time, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold E&amp;vent Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold C&amp;omments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text that is typed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold Te&amp;xt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the type of macro you will create most of the time.  This will be your default macro type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acti&amp;vation (shows Tavrik from the tray):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enable/Disable (turns all macros on or off):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top (stops playback and recording):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default is &lt;Pause&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secure Macro Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type your old password for confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type it a&amp;gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Progress Window Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record &amp;keyboard events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record &amp;mouse events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorded &amp;Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Playback Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I want the macro to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repeat </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat &amp;forever until I stop it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat for a certain length of time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the location on the screen where you want the Playback Progress window to appear when you are playing your macros.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;I like where the Progress window is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the progress window to where you want it.  Then click &apos;I like where the Progress window is&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tvx</name>
    <message>
        <source>tvx dump FILE          print the file as JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tvx convert IN OUT     rewrite any version as version 1.6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tvx text FILE          print each recorded macro as macro text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tvx parse              print the events of the macro text on standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tvx --help             print this text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tvx --version          print the version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tvx: out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tvx: no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tvx: unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tvx: %1 takes 1 argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tvx: %1 takes %2 arguments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>welkin</name>
    <message>
        <source>It seems that your default Web browser is not properly set up.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>widgets</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the macros of %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Launch a list of programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With this option you can launch programs, documents, access web sites and send email  with just one key!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remember mouse and keyboard events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With this option you can record your keystrokes and mouse clicks, or type them, and play them back whenever you like.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate a program and send it keystrokes and mouse events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With this option you can launch a program and send it a macro after a specified time delay!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display a &amp;menu of macros to run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With this option you can pick from a menu of your macros with just one key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Do not show me this message again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Macros?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to run the Sample macro now?  It is a VERY helpful way to learn what macros are and what Tavrik does for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes, Show me the sample macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No, let me start using Tavrik now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a secure macro.  Please type your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Hot Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must now pick a hot key for the new macro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tavrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrik Version 5.0

Record keyboard and mouse macros and play them back with a hot key.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wizard</name>
    <message>
        <source>Activate a program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Title (may be a partial title)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Activate a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Launch a program and activate it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch a &amp;program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;lay (In seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs (*.exe *.lnk *.desktop *.sh);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 32767.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the Window Title of the window to activate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the Program Filename to launch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to activate the window named %1 now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to launch and activate %1 now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to launch %1 now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrik could not locate the window named %1.  Would you like to go ahead and create the macro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrik could not load %1.  Would you like to go ahead and create the macro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test the Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the macros you want listed in your menu.  Just click the arrows to move them back and forth. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What would you like to call this macro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a macro in your menu to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What would you like the title on your menu to be?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a program to run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Minimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Maximized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs (*.exe *.bat *.com *.sh *.desktop);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a program in the command line field (or click browse).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List programs to launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands to run (They will be run in the order they are listed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a program to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record a macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record &amp;keyboard events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record &amp;mouse events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorded &amp;Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Playback Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create/&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Record, then do what your macro should do.  Press the stop key when you are done; Tavrik comes back with your recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create/Edit is where macro text is typed: click it to type a macro instead of recording one, or to change what you recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to set the hook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your macro recording was interrupted by either a &lt;Ctrl&gt;+&lt;Esc&gt;, &lt;Ctrl&gt;+&lt;Alt&gt;+&lt;Del&gt;, or &lt;Alt&gt;+&lt;Esc&gt;.  Due to a limitation of Windows Tavrik is not able to record these keystrokes.  Your recording will be stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I want the macro to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repeat </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat &amp;forever until I stop it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat for a certain length of time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected to repeat your macro for a certain length of time.  But you did not specify how much time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected to have your macro run forever.  When you are ready to stop your macro hit the &lt;%1&gt; key on your keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a hot key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This macro works with any program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This macro works with a specific program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window title (may be part of the title)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a hot key to launch your macro with.  Do this by pressing the key combination on your keyboard while the cursor is on the hot key field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example, if you want &apos;Ctrl + B&apos; to be your hot key, place the cursor on the hot key field, then hold down the &lt;Ctrl&gt; key and the &lt;B&gt; key at the same time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrik will suggest a hot key that is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify the title of the program you want this macro to work with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type-A-Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the key sequence you want to use to launch your macro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your key sequence must contain something other than only spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint:  Be sure you use a key sequence that you would not type otherwise, or the macro will play when you do not mean it to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We recommend a sequence that mixes a lowercase and a capital letter, such as &apos;nP&apos;, because such sequences seldom occur in ordinary typing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for a Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can set up a macro to launch when a certain window appears.  Specify that window by typing in the title of that window.  It can be part of the title if you like.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Window Title must contain something other than only spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What would you like your macro to do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How would you like to launch your macro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a Hot Key to launch the macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Type-A-Macro to launch a macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for a certain window to appear then launch the macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example, &apos;Ctrl + N&apos; can type your name or launch your favorite program(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example, in your word processor if you type &apos;jd&apos; you can have a macro that will replace &apos;jd&apos; with &apos;John Doe&apos;.  This is handy when you find yourself typing the same phrase, sentence, or paragraph in a document again and again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example, you can have macro set up to run when a window such as &apos;Notepad&apos; displays.  This is handy when you find yourself doing the same thing over and over again when you start a certain program or window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example, &apos;Ctrl + N&apos; can type your name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make this a Se&amp;cure macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may enter a description of this macro if you wish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro Wizard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
