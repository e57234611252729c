<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>app</name>
    <message>
        <source>tavrik: unknown option &apos;%1&apos;
Try &apos;tavrik --help&apos; for more information.
</source>
        <translation>tavrik : option inconnue « %1 »
Essayez « tavrik --help » pour plus d&apos;informations.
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
        <translation>Usage : tavrik [-m] [FICHIER.tvx]
        tavrik -r DÉCLENCHEUR FICHIER.tvx
Enregistrer des macros du clavier et de la souris et les rejouer.

  -m, /m           démarrer masqué, avec tous les déclencheurs armés
  -r DÉCLENCHEUR   lire la macro de ce déclencheur dans FICHIER.tvx, puis quitter
                   (s&apos;écrit aussi -rDÉCLENCHEUR, par exemple -r &quot;Ctrl + Alt + K&quot;)
      --verbose    écrire davantage dans le journal : chaque raccourci déclenché,
                   chaque tour d&apos;une macro jouée
      --help       afficher ce texte et quitter
      --version    afficher la version et quitter

La touche d&apos;arrêt (Pause, sauf changement dans les Préférences) arrête une macro en cours.
Ce que fait Tavrik est consigné dans $XDG_STATE_HOME/tavrik/tavrik.log
(~/.local/state/tavrik/tavrik.log par défaut), pour les rapports de bogue.
Le guide de l&apos;utilisateur s&apos;ouvre avec F1 dans le programme ; voir aussi tavrik(1) et tvx(1).
</translation>
    </message>
    <message>
        <source>cannot open the display: DISPLAY is not set</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage : DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>cannot open the display %1</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage %1</translation>
    </message>
    <message>
        <source>no log is kept: %1</source>
        <translation>aucun journal tenu : %1</translation>
    </message>
</context>
<context>
    <name>crash</name>
    <message>
        <source>An Exception Has Occured</source>
        <translation>Une exception s&apos;est produite</translation>
    </message>
    <message>
        <source>The thread tried to read or write data that is misaligned on hardware that does not provide alignment.  For example 16-bit values must be aligned on 2-byte boundaries; 32-bit values on 4-byte boundaries, and so on.</source>
        <translation>Le thread a tenté de lire ou d&apos;écrire des données mal alignées sur un matériel qui ne gère pas l&apos;alignement.  Par exemple, les valeurs de 16 bits doivent être alignées sur des limites de 2 octets, celles de 32 bits sur des limites de 4 octets, et ainsi de suite.</translation>
    </message>
    <message>
        <source>A breakpoint was encountered.</source>
        <translation>Un point d&apos;arrêt a été atteint.</translation>
    </message>
    <message>
        <source>A trace trap or other single-instruction mechanism signaled that one instruction has been executed.</source>
        <translation>Un piège de trace ou un autre mécanisme d&apos;exécution pas à pas a signalé l&apos;exécution d&apos;une instruction.</translation>
    </message>
    <message>
        <source>In page error.  (This error is not documented in the SDK manuals.)</source>
        <translation>Erreur de page.  (Cette erreur n’est pas documentée dans les manuels du SDK.)</translation>
    </message>
    <message>
        <source>The thread tried to access an array element that is out of bounds and the underlying hardware supports bounds checking.</source>
        <translation>Le thread a tenté d&apos;accéder à un élément de tableau hors limites, et le matériel vérifie ces limites.</translation>
    </message>
    <message>
        <source>One of the operands in a floating-point operation is denormal.  A denormal value is one that is too small to represent as a standard floating point value.</source>
        <translation>L&apos;un des opérandes d&apos;une opération en virgule flottante est dénormalisé.  Une valeur dénormalisée est trop petite pour être représentée comme une valeur en virgule flottante ordinaire.</translation>
    </message>
    <message>
        <source>The thread tried to divide a floating-point value by a floating-point divisor of zero.</source>
        <translation>Le thread a tenté de diviser une valeur en virgule flottante par un diviseur en virgule flottante nul.</translation>
    </message>
    <message>
        <source>The result of a floating point operation cannot be represented exactly as a decmial fraction.</source>
        <translation>Le résultat d&apos;une opération en virgule flottante ne peut pas être représenté exactement sous forme de fraction décimale.</translation>
    </message>
    <message>
        <source>This exception represents any floating-point exception not included in this list.</source>
        <translation>Cette exception représente toute exception en virgule flottante qui ne figure pas dans cette liste.</translation>
    </message>
    <message>
        <source>The exponent of a floating point operation is greater than the magnitude allowed by the correspinding type.</source>
        <translation>L&apos;exposant d&apos;une opération en virgule flottante dépasse la grandeur permise par le type correspondant.</translation>
    </message>
    <message>
        <source>The stack overflowed or underflowed as the result of a floating-point operation.</source>
        <translation>La pile a débordé ou s&apos;est vidée à la suite d&apos;une opération en virgule flottante.</translation>
    </message>
    <message>
        <source>The exponent of a floating-point operation is less than the magnitude allowed by the corresponding type.</source>
        <translation>L&apos;exposant d&apos;une opération en virgule flottante est inférieur à la grandeur permise par le type correspondant.</translation>
    </message>
    <message>
        <source>The thread tried to divide an integer value by an integer divisor of zero.</source>
        <translation>Le thread a tenté de diviser un entier par un diviseur entier nul.</translation>
    </message>
    <message>
        <source>The result of an integer operation caused a carry out of the most significant bit of the result.</source>
        <translation>Le résultat d&apos;une opération sur des entiers a provoqué une retenue au-delà du bit de poids fort.</translation>
    </message>
    <message>
        <source>The thread tried to execute an instruction whose operation is not allowed in the current machine mode.</source>
        <translation>Le thread a tenté d&apos;exécuter une instruction qui n&apos;est pas autorisée dans le mode actuel du processeur.</translation>
    </message>
    <message>
        <source>Exception Occured At &apos;0x%1&apos;, Num Elements in generic exception data array=%2, </source>
        <translation>Exception survenue à l&apos;adresse &apos;0x%1&apos;, nombre d&apos;éléments du tableau de données de l&apos;exception=%2, </translation>
    </message>
    <message>
        <source>The thread tried to read from or write to a virtual address for which it does not have the appropriate access.  %1Write Error! The inaccessible data is at address &apos;0x%2&apos;.</source>
        <translation>Le thread a tenté de lire ou d&apos;écrire à une adresse virtuelle à laquelle il n&apos;a pas accès.  %1Erreur d&apos;écriture ! Les données inaccessibles sont à l&apos;adresse &apos;0x%2&apos;.</translation>
    </message>
    <message>
        <source>The thread tried to read from or write to a virtual address for which it does not have the appropriate access.  %1Read Error! The inaccessible data is at address &apos;0x%2&apos;.</source>
        <translation>Le thread a tenté de lire ou d&apos;écrire à une adresse virtuelle à laquelle il n&apos;a pas accès.  %1Erreur de lecture ! Les données inaccessibles sont à l&apos;adresse &apos;0x%2&apos;.</translation>
    </message>
    <message>
        <source>Exception %1 occured</source>
        <translation>L&apos;exception %1 s&apos;est produite</translation>
    </message>
    <message>
        <source>It appears you are trying to run a macro on a window that it is not compatible with.  Please change the macro to first Activate the window you want to run this macro for, followed by the macro.  Then export the EXE again.</source>
        <translation>Il semble que vous essayiez d&apos;exécuter une macro dans une fenêtre pour laquelle elle n&apos;a pas été conçue.  Modifiez la macro pour qu&apos;elle active d&apos;abord la fenêtre à laquelle elle est destinée, puis exécute la macro.  Exportez ensuite le programme à nouveau.</translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>Time Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Specify a time delay</source>
        <translation>Indiquer un délai</translation>
    </message>
    <message>
        <source>In Seconds</source>
        <translation>En secondes</translation>
    </message>
    <message>
        <source>In Milliseconds</source>
        <translation>En millisecondes</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Entre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>You can insert a pause in the middle of your macro.  A small window will be displayed allowing you to continue or cancel the macro.</source>
        <translation>Vous pouvez insérer une pause au milieu de votre macro.  Une petite fenêtre s&apos;affichera pour vous permettre de continuer ou d&apos;annuler la macro.</translation>
    </message>
    <message>
        <source>Where do you want the pause window displayed?</source>
        <translation>Où voulez-vous afficher la fenêtre de pause ?</translation>
    </message>
    <message>
        <source>&amp;Message to display in the pause window</source>
        <translation>&amp;Message à afficher dans la fenêtre de pause</translation>
    </message>
    <message>
        <source>Mouse Clicks</source>
        <translation>Clics de souris</translation>
    </message>
    <message>
        <source>You can have your macro click the mouse by hittnig a hot key.  This is very useful for disabled persons who have difficulty using the mouse.</source>
        <translation>Votre macro peut cliquer avec la souris quand vous appuyez sur un raccourci.  C&apos;est très utile pour les personnes handicapées qui ont du mal à utiliser la souris.</translation>
    </message>
    <message>
        <source>Just select the type of click you want</source>
        <translation>Choisissez simplement le type de clic voulu</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>Double clic</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>When the macro is executed the current date and/or time will be typed.  Use the lists below to determine your how the date and/or time will be displayed.</source>
        <translation>À l&apos;exécution de la macro, la date et/ou l&apos;heure actuelles seront tapées.  Choisissez dans les listes ci-dessous comment elles seront affichées.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Please select a format.</source>
        <translation>Veuillez choisir un format.</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Parcourir</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>&amp;Escape</source>
        <translation>É&amp;chap</translation>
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
        <translation>Im&amp;pr écran</translation>
    </message>
    <message>
        <source>&amp;Scroll Lk</source>
        <translation>&amp;Arrêt défil</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Backspace</source>
        <translation>&amp;Retour arrière</translation>
    </message>
    <message>
        <source>&amp;Break</source>
        <translation>&amp;Attn</translation>
    </message>
    <message>
        <source>&amp;Tab</source>
        <translation>&amp;Tab</translation>
    </message>
    <message>
        <source>Ente&amp;r</source>
        <translation>&amp;Entrée</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Inser</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Origine</translation>
    </message>
    <message>
        <source>Pa&amp;ge Up</source>
        <translation>Page &amp;préc.</translation>
    </message>
    <message>
        <source>&amp;Caps Lk</source>
        <translation>&amp;Verr Maj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Fin</translation>
    </message>
    <message>
        <source>&amp;Page Dn</source>
        <translation>Page s&amp;uiv.</translation>
    </message>
    <message>
        <source>&amp;Shift Down</source>
        <translation>&amp;Maj enfoncée</translation>
    </message>
    <message>
        <source>S&amp;hift Up</source>
        <translation>M&amp;aj relâchée</translation>
    </message>
    <message>
        <source>&amp;Space</source>
        <translation>&amp;Espace</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Haut</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Gauche</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Droite</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Bas</translation>
    </message>
    <message>
        <source>&amp;Control Down</source>
        <translation>&amp;Ctrl enfoncée</translation>
    </message>
    <message>
        <source>&amp;Control Up</source>
        <translation>C&amp;trl relâchée</translation>
    </message>
    <message>
        <source>&amp;Alt Down</source>
        <translation>&amp;Alt enfoncée</translation>
    </message>
    <message>
        <source>&amp;Alt Up</source>
        <translation>Alt &amp;relâchée</translation>
    </message>
    <message>
        <source>Insert Recording</source>
        <translation>Insérer un enregistrement</translation>
    </message>
    <message>
        <source>Append Recording</source>
        <translation>Ajouter un enregistrement à la fin</translation>
    </message>
    <message>
        <source>Insert Comment</source>
        <translation>Insérer un commentaire</translation>
    </message>
    <message>
        <source>Activate Window</source>
        <translation>Activer une fenêtre</translation>
    </message>
    <message>
        <source>Insert Sound</source>
        <translation>Insérer un son</translation>
    </message>
    <message>
        <source>Include File</source>
        <translation>Inclure un fichier</translation>
    </message>
    <message>
        <source>Insert Delay</source>
        <translation>Insérer un délai</translation>
    </message>
    <message>
        <source>Insert Date/Time</source>
        <translation>Insérer la date/l&apos;heure</translation>
    </message>
    <message>
        <source>Insert Pause</source>
        <translation>Insérer une pause</translation>
    </message>
    <message>
        <source>Insert Clipboard</source>
        <translation>Insérer le presse-papiers</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer une fenêtre</translation>
    </message>
    <message>
        <source>Call Macro</source>
        <translation>Appeler une macro</translation>
    </message>
    <message>
        <source>Call DLL</source>
        <translation>Appeler une DLL</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrage</translation>
    </message>
    <message>
        <source>Copy/Ren/Del File</source>
        <translation>Copier/renommer/supprimer un fichier</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer un e-mail</translation>
    </message>
    <message>
        <source>Get Email</source>
        <translation>Relever les e-mails</translation>
    </message>
    <message>
        <source>Enter Data</source>
        <translation>Saisir des données</translation>
    </message>
    <message>
        <source>Unable to set the hook.</source>
        <translation>Impossible d&apos;installer le hook.</translation>
    </message>
    <message>
        <source>Edit Macro</source>
        <translation>Modifier la macro</translation>
    </message>
    <message>
        <source>Your Macro Data</source>
        <translation>Vos données de macro</translation>
    </message>
    <message>
        <source>Double click the command you want.</source>
        <translation>Double-cliquez sur la commande voulue.</translation>
    </message>
    <message>
        <source>What kind of data will be typed at this point in the macro?</source>
        <translation>Quel type de données sera tapé à cet endroit de la macro ?</translation>
    </message>
    <message>
        <source>Enter a label that reminds you of what will be typed at this point</source>
        <translation>Saisissez un libellé qui vous rappelle ce qui sera tapé à cet endroit</translation>
    </message>
    <message>
        <source>There is not enough memory to read the macro text.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour lire le texte de la macro.</translation>
    </message>
    <message>
        <source>You can switch to another window or launch a program in the middle of a macro.  The active window can then receive keystrokes and mouse events.</source>
        <translation>Vous pouvez passer à une autre fenêtre ou lancer un programme au milieu d&apos;une macro.  La fenêtre active peut alors recevoir des frappes et des actions de la souris.</translation>
    </message>
    <message>
        <source>&amp;Activate a window</source>
        <translation>&amp;Activer une fenêtre</translation>
    </message>
    <message>
        <source>&amp;Launch a program and activate it</source>
        <translation>&amp;Lancer un programme et l&apos;activer</translation>
    </message>
    <message>
        <source>Launch a &amp;program</source>
        <translation>Lancer un &amp;programme</translation>
    </message>
    <message>
        <source>Window Title (may be a partial title)</source>
        <translation>Titre de la fenêtre (ou une partie du titre)</translation>
    </message>
    <message>
        <source>Program Filename</source>
        <translation>Nom du fichier du programme</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Default Folder</source>
        <translation>Dossier par &amp;défaut</translation>
    </message>
    <message>
        <source>De&amp;lay (In seconds)</source>
        <translation>&amp;Délai (en secondes)</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programmes (*)</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Pick a Sound</source>
        <translation>Choisir un son</translation>
    </message>
    <message>
        <source>&amp;Beep</source>
        <translation>&amp;Bip</translation>
    </message>
    <message>
        <source>&amp;Play a .WAV file</source>
        <translation>&amp;Lire un fichier .WAV</translation>
    </message>
    <message>
        <source>Sound Files (*.wav)</source>
        <translation>Fichiers son (*.wav)</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>&amp;Wait for the .WAV file to finish</source>
        <translation>&amp;Attendre la fin du fichier .WAV</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Inclure</translation>
    </message>
    <message>
        <source>Your macro can import keystrokes and other events from another file.  The file is included each time the macro runs.</source>
        <translation>Votre macro peut importer des frappes et d&apos;autres événements d&apos;un autre fichier.  Le fichier est inclus à chaque exécution de la macro.</translation>
    </message>
    <message>
        <source>Macro Data File</source>
        <translation>Fichier de données de macro</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Call a DLL</source>
        <translation>Appeler une DLL</translation>
    </message>
    <message>
        <source>You can call a function in a DLL from a macro.  Just type the filename of the DLL then the function name.  Be sure it is spelled correctly and the letters are the correct &apos;case&apos; (meaning uppercase or lowercase).</source>
        <translation>Une macro peut appeler une fonction d&apos;une DLL.  Tapez simplement le nom du fichier de la DLL, puis le nom de la fonction.  Vérifiez l&apos;orthographe et la casse (majuscules ou minuscules).</translation>
    </message>
    <message>
        <source>DLL Filename</source>
        <translation>Nom du fichier DLL</translation>
    </message>
    <message>
        <source>DLL Files (*.dll *.so)</source>
        <translation>Fichiers DLL (*.dll *.so)</translation>
    </message>
    <message>
        <source>Function to call</source>
        <translation>Fonction à appeler</translation>
    </message>
    <message>
        <source>Copy, Rename, or Delete a File</source>
        <translation>Copier, renommer ou supprimer un fichier</translation>
    </message>
    <message>
        <source>At this point in the macro I want to</source>
        <translation>À cet endroit de la macro, je veux</translation>
    </message>
    <message>
        <source>Copy a file</source>
        <translation>Copier un fichier</translation>
    </message>
    <message>
        <source>Rename a file</source>
        <translation>Renommer un fichier</translation>
    </message>
    <message>
        <source>Delete a file</source>
        <translation>Supprimer un fichier</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Where are you copying it to?</source>
        <translation>Où voulez-vous le copier ?</translation>
    </message>
    <message>
        <source>What file would you like to copy?</source>
        <translation>Quel fichier voulez-vous copier ?</translation>
    </message>
    <message>
        <source>What file would you like to rename?</source>
        <translation>Quel fichier voulez-vous renommer ?</translation>
    </message>
    <message>
        <source>What file would you like to delete?</source>
        <translation>Quel fichier voulez-vous supprimer ?</translation>
    </message>
    <message>
        <source>Pick a Macro</source>
        <translation>Choisir une macro</translation>
    </message>
    <message>
        <source>Which macro would you like to call from this macro?</source>
        <translation>Quelle macro voulez-vous appeler depuis cette macro ?</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>&amp;Log Off</source>
        <translation>&amp;Fermer la session</translation>
    </message>
    <message>
        <source>&amp;Shutdown</source>
        <translation>É&amp;teindre</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>When the computer starts again I want to run a macro</source>
        <translation>Au redémarrage de l&apos;ordinateur, je veux exécuter une macro</translation>
    </message>
    <message>
        <source>&amp;Choose a Macro</source>
        <translation>&amp;Choisir une macro</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Automatically send an email</source>
        <translation>Envoyer automatiquement un e-mail</translation>
    </message>
    <message>
        <source>Start my email program</source>
        <translation>Lancer mon programme de messagerie</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Send To</source>
        <translation>Envoyer à</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Please enter a window title to look for when the macro executes.</source>
        <translation>Veuillez saisir le titre de la fenêtre à rechercher lors de l&apos;exécution de la macro.</translation>
    </message>
    <message>
        <source>Please enter a program to launch.</source>
        <translation>Veuillez saisir un programme à lancer.</translation>
    </message>
    <message>
        <source>The .wav file is not found on the disk.  Please choose again.</source>
        <translation>Le fichier .wav est introuvable sur le disque.  Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>Please enter a filename.</source>
        <translation>Veuillez saisir un nom de fichier.</translation>
    </message>
    <message>
        <source>This is an invalid time delay.</source>
        <translation>Ce délai n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Enter an integer between %1 and %2.</source>
        <translation>Saisissez un nombre entier compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please provide a function name</source>
        <translation>Veuillez indiquer un nom de fonction</translation>
    </message>
    <message>
        <source>You have elected to run a macro when the computer restarts.  Please choose that macro.</source>
        <translation>Vous avez choisi d&apos;exécuter une macro au redémarrage de l&apos;ordinateur.  Veuillez choisir cette macro.</translation>
    </message>
    <message>
        <source>Please provide a file to delete</source>
        <translation>Veuillez indiquer un fichier à supprimer</translation>
    </message>
    <message>
        <source>Please provide a file to copy</source>
        <translation>Veuillez indiquer un fichier à copier</translation>
    </message>
    <message>
        <source>Please provide a filename to copy to</source>
        <translation>Veuillez indiquer le nom du fichier de destination</translation>
    </message>
    <message>
        <source>Please provide a file to rename</source>
        <translation>Veuillez indiquer un fichier à renommer</translation>
    </message>
    <message>
        <source>Please provide the new filename</source>
        <translation>Veuillez indiquer le nouveau nom du fichier</translation>
    </message>
    <message>
        <source>Please provide an email address to send this email to.</source>
        <translation>Veuillez indiquer l&apos;adresse à laquelle envoyer cet e-mail.</translation>
    </message>
    <message>
        <source>Please provide a return to (From) email address.</source>
        <translation>Veuillez indiquer une adresse d&apos;expéditeur (De).</translation>
    </message>
    <message>
        <source>Please provide a subject.</source>
        <translation>Veuillez indiquer un objet.</translation>
    </message>
    <message>
        <source>You did not type your email yet.</source>
        <translation>Vous n&apos;avez pas encore rédigé votre e-mail.</translation>
    </message>
    <message>
        <source>The characters &lt; and &gt; cannot be used here: they would end the command early.</source>
        <translation>Les caractères &lt; et &gt; ne peuvent pas être utilisés ici : ils termineraient la commande trop tôt.</translation>
    </message>
    <message>
        <source>Please note that you have not specified an email server yet.  Click on File..Preferences..Program to do this.  Your emails will not be sent until you do this.</source>
        <translation>Veuillez noter que vous n&apos;avez pas encore indiqué de serveur de messagerie.  Cliquez sur Fichier..Préférences..Programme pour le faire.  Vos e-mails ne seront pas envoyés tant que ce n&apos;est pas fait.</translation>
    </message>
    <message>
        <source>Please note that you have not specified an email user id or password.  Click on File..Preferences..Program to do this.  Your emails will not be sent until you do this.</source>
        <translation>Veuillez noter que vous n&apos;avez pas indiqué d&apos;identifiant ou de mot de passe de messagerie.  Cliquez sur Fichier..Préférences..Programme pour le faire.  Vos e-mails ne seront pas envoyés tant que ce n&apos;est pas fait.</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>milliseconds</source>
        <translation>millisecondes</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Entrée</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>Tavrik Progress</source>
        <translation>Progression de Tavrik</translation>
    </message>
    <message>
        <source>% complete</source>
        <translation>% terminé</translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Nombre de répétitions</translation>
    </message>
    <message>
        <source>Mouse Location</source>
        <translation>Position de la souris</translation>
    </message>
    <message>
        <source>Tavrik Pause</source>
        <translation>Pause de Tavrik</translation>
    </message>
    <message>
        <source>Your macro is pausing.</source>
        <translation>Votre macro est en pause.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter your data</source>
        <translation>Saisissez vos données</translation>
    </message>
    <message>
        <source>(Please note that the field below will expand as you type.)</source>
        <translation>(Le champ ci-dessous s&apos;agrandit pendant la saisie.)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Parcourir</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Please enter some data</source>
        <translation>Veuillez saisir des données</translation>
    </message>
    <message>
        <source>The macro %1 - %2 could not be found.  It will be skipped.</source>
        <translation>La macro %1 - %2 est introuvable.  Elle sera ignorée.</translation>
    </message>
    <message>
        <source>Tavrik Reboot Error</source>
        <translation>Erreur de redémarrage de Tavrik</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translation>%1 fois</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 fois</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <translation>%1 restant</translation>
    </message>
</context>
<context>
    <name>exported</name>
    <message>
        <source>the file is shorter than its trailer</source>
        <translation>le fichier est plus court que son bloc final</translation>
    </message>
    <message>
        <source>an offset of its trailer lies beyond the end of the file</source>
        <translation>un décalage de son bloc final dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>it holds no program</source>
        <translation>il ne contient aucun programme</translation>
    </message>
    <message>
        <source>the offsets of its trailer are out of order</source>
        <translation>les décalages de son bloc final ne sont pas dans l&apos;ordre</translation>
    </message>
    <message>
        <source>the program would be larger than 4 GiB</source>
        <translation>le programme dépasserait 4 Gio</translation>
    </message>
    <message>
        <source>This macro program cannot run: it is damaged or was not made by Tavrik&apos;s Export command</source>
        <translation>Ce programme de macro ne peut pas s&apos;exécuter : il est endommagé ou n&apos;a pas été créé par la commande Exporter de Tavrik</translation>
    </message>
    <message>
        <source>it holds no macro</source>
        <translation>il ne contient aucune macro</translation>
    </message>
</context>
<context>
    <name>macros</name>
    <message>
        <source>Tavrik detected that your macros are not compatible with this version.  You will need to re-record your macros.</source>
        <translation>Tavrik a détecté que vos macros ne sont pas compatibles avec cette version.  Vous devrez les enregistrer à nouveau.</translation>
    </message>
    <message>
        <source>Include Error</source>
        <translation>Erreur d&apos;inclusion</translation>
    </message>
    <message>
        <source>The hot key &apos;%1&apos; is not available.  You need to choose another hot key. (%2)</source>
        <translation>Le raccourci « %1 » n&apos;est pas disponible.  Vous devez en choisir un autre. (%2)</translation>
    </message>
    <message>
        <source>This file is empty.</source>
        <translation>Ce fichier est vide.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>Le fichier « %1 » est vide.</translation>
    </message>
    <message>
        <source>This file was written by a version of Tavrik that this one cannot read (line 1: &quot;%2&quot;).</source>
        <translation>Ce fichier a été écrit par une version de Tavrik que celle-ci ne sait pas lire (ligne 1 : « %2 »).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was written by a version of Tavrik that this one cannot read (line 1: &quot;%2&quot;).</source>
        <translation>Le fichier « %1 » a été écrit par une version de Tavrik que celle-ci ne sait pas lire (ligne 1 : « %2 »).</translation>
    </message>
    <message>
        <source>This file is not a Tavrik macro file (line 1: &quot;%2&quot;).</source>
        <translation>Ce fichier n&apos;est pas un fichier de macros Tavrik (ligne 1 : « %2 »).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a Tavrik macro file (line 1: &quot;%2&quot;).</source>
        <translation>Le fichier « %1 » n&apos;est pas un fichier de macros Tavrik (ligne 1 : « %2 »).</translation>
    </message>
    <message>
        <source>%1 was not able to open the file for reading.</source>
        <translation>%1 n&apos;a pas pu ouvrir le fichier en lecture.</translation>
    </message>
    <message>
        <source>%1 was not able to open &quot;%2&quot; for reading.</source>
        <translation>%1 n&apos;a pas pu ouvrir « %2 » en lecture.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is a folder, not a macro file.</source>
        <translation>C&apos;est un dossier, pas un fichier de macros.</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation de le lire.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The system gave no reason.</source>
        <translation>Le système n&apos;a donné aucune raison.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 was not able to open %2 for reading.</source>
        <translation>%1 n&apos;a pas pu ouvrir %2 en lecture.</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>plus de %1 Mo</translation>
    </message>
    <message>
        <source>Hot key is already used.  Select another.</source>
        <translation>Ce raccourci est déjà utilisé.  Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>a file name cannot hold &quot;/&quot;</source>
        <translation>un nom de fichier ne peut pas contenir « / »</translation>
    </message>
    <message>
        <source>a file name cannot hold a NUL character</source>
        <translation>un nom de fichier ne peut pas contenir de caractère NUL</translation>
    </message>
</context>
<context>
    <name>mail</name>
    <message>
        <source>&amp;Check Email Again</source>
        <translation>&amp;Relever à nouveau les e-mails</translation>
    </message>
    <message>
        <source>Checking Email...</source>
        <translation>Relève des e-mails...</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Do your Email</source>
        <translation>Traiter vos e-mails</translation>
    </message>
    <message>
        <source>You have mail</source>
        <translation>Vous avez des e-mails</translation>
    </message>
    <message>
        <source>%1 failed to retrieve your email.  Perhaps your settings need to be changed in the File..Preferences window.  (Look in the Program tab).</source>
        <translation>%1 n&apos;a pas pu récupérer vos e-mails.  Il faut peut-être modifier vos réglages dans la fenêtre Fichier..Préférences.  (Voyez l&apos;onglet Programme.)</translation>
    </message>
    <message>
        <source>You do not have mail.</source>
        <translation>Vous n&apos;avez pas d&apos;e-mail.</translation>
    </message>
    <message>
        <source>the server closed the connection during the handshake</source>
        <translation>le serveur a fermé la connexion pendant la négociation</translation>
    </message>
    <message>
        <source>The mail server did not complete its answer in time, so the mail dialogue was ended.</source>
        <translation>Le serveur de messagerie n&apos;a pas terminé sa réponse à temps ; l&apos;échange a donc été interrompu.</translation>
    </message>
    <message>
        <source>The secure connection to the mail server failed: %1.</source>
        <translation>La connexion sécurisée au serveur de messagerie a échoué : %1.</translation>
    </message>
    <message>
        <source>the trusted certificates could not be read</source>
        <translation>les certificats de confiance n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>the server did not complete the handshake in time</source>
        <translation>le serveur n&apos;a pas terminé la négociation à temps</translation>
    </message>
    <message>
        <source>The email was not sent because its subject is too long for the mail server or holds a line break.</source>
        <translation>L&apos;e-mail n&apos;a pas été envoyé car son objet est trop long pour le serveur de messagerie ou contient un saut de ligne.</translation>
    </message>
    <message>
        <source>The email was not sent because its send-to address is too long for the mail server or holds a line break.</source>
        <translation>L&apos;e-mail n&apos;a pas été envoyé car son adresse de destination est trop longue pour le serveur de messagerie ou contient un saut de ligne.</translation>
    </message>
    <message>
        <source>The email was not sent because its from address is too long for the mail server or holds a line break.</source>
        <translation>L&apos;e-mail n&apos;a pas été envoyé car son adresse d&apos;expéditeur est trop longue pour le serveur de messagerie ou contient un saut de ligne.</translation>
    </message>
    <message>
        <source>The (blocking) call was canceled through WSACancelBlockingCall. </source>
        <translation>L&apos;appel (bloquant) a été annulé par WSACancelBlockingCall. </translation>
    </message>
    <message>
        <source>The lpWSAData is not a valid pointer.</source>
        <translation>lpWSAData n&apos;est pas un pointeur valide.</translation>
    </message>
    <message>
        <source>The socket has not been bound with bind. </source>
        <translation>Le socket n&apos;a pas été lié avec bind. </translation>
    </message>
    <message>
        <source>No more socket descriptors are available. </source>
        <translation>Plus aucun descripteur de socket n&apos;est disponible. </translation>
    </message>
    <message>
        <source>The socket is marked as nonblocking.  The operation would block. </source>
        <translation>Le socket est marqué non bloquant.  L&apos;opération bloquerait. </translation>
    </message>
    <message>
        <source>A blocking Windows Sockets 1.1 operation is in progress. </source>
        <translation>Une opération bloquante Windows Sockets 1.1 est en cours. </translation>
    </message>
    <message>
        <source>The descriptor is not a socket. </source>
        <translation>Le descripteur n&apos;est pas un socket. </translation>
    </message>
    <message>
        <source>The option is unknown or unsupported. In particular, SO_BROADCAST is not supported on sockets of type SOCK_STREAM, while SO_DONTLINGER, SO_KEEPALIVE, SO_LINGER, and SO_OOBINLINE are not supported on sockets of type SOCK_DGRAM.</source>
        <translation>L&apos;option est inconnue ou non prise en charge. En particulier, SO_BROADCAST n&apos;est pas pris en charge sur les sockets de type SOCK_STREAM, tandis que SO_DONTLINGER, SO_KEEPALIVE, SO_LINGER et SO_OOBINLINE ne sont pas pris en charge sur les sockets de type SOCK_DGRAM.</translation>
    </message>
    <message>
        <source>The referenced socket is not of a type that supports the listen operation. </source>
        <translation>Le socket indiqué n&apos;est pas d&apos;un type qui prend en charge l&apos;écoute. </translation>
    </message>
    <message>
        <source>An attempt has been made to listen on an address in use. </source>
        <translation>Une tentative d&apos;écoute a été faite sur une adresse déjà utilisée. </translation>
    </message>
    <message>
        <source>The requested address is not valid in its context. Normally results from an attempt to bind to an address that is not valid for the local machine, or connect/sendto an address or port that is not valid for a remote machine (e.g. port 0). </source>
        <translation>L&apos;adresse demandée n&apos;est pas valide dans son contexte. Cela résulte généralement d&apos;une tentative de liaison à une adresse non valide pour la machine locale, ou de connexion/d&apos;envoi vers une adresse ou un port non valides pour une machine distante (par ex. le port 0). </translation>
    </message>
    <message>
        <source>The network subsystem has failed. </source>
        <translation>Le sous-système réseau est défaillant. </translation>
    </message>
    <message>
        <source>The virtual circuit was reset by the remote side. i.e. The client connection probably shutdown.</source>
        <translation>Le circuit virtuel a été réinitialisé par l&apos;hôte distant, c&apos;est-à-dire que la connexion a probablement été fermée.</translation>
    </message>
    <message>
        <source>No buffer space is available. </source>
        <translation>Aucun espace tampon n&apos;est disponible. </translation>
    </message>
    <message>
        <source>The socket is already connected. </source>
        <translation>Le socket est déjà connecté. </translation>
    </message>
    <message>
        <source>Limit on the number of tasks supported by the Windows Sockets implementation has been reached. </source>
        <translation>Le nombre maximal de tâches prises en charge par l&apos;implémentation Windows Sockets est atteint. </translation>
    </message>
    <message>
        <source>Indicates that the underlying network subsystem is not ready for network communication. </source>
        <translation>Le sous-système réseau sous-jacent n&apos;est pas prêt pour la communication réseau. </translation>
    </message>
    <message>
        <source>The version of Windows Sockets support requested is not provided by this particular Windows Sockets implementation. </source>
        <translation>La version de Windows Sockets demandée n&apos;est pas fournie par cette implémentation de Windows Sockets. </translation>
    </message>
    <message>
        <source>A successful WSAStartup must occur before using this function. </source>
        <translation>Un appel réussi à WSAStartup doit précéder l&apos;utilisation de cette fonction. </translation>
    </message>
    <message>
        <source>Authoritative Answer Service not found. </source>
        <translation>Réponse faisant autorité : service introuvable. </translation>
    </message>
    <message>
        <source>Non-Authoritative Service not found, or server failure. </source>
        <translation>Sans autorité : service introuvable ou panne du serveur. </translation>
    </message>
    <message>
        <source>Nonrecoverable errors, the services database is not accessible. </source>
        <translation>Erreurs irrécupérables, la base de données des services est inaccessible. </translation>
    </message>
    <message>
        <source>Valid name, no data record of requested type. </source>
        <translation>Nom valide, mais aucun enregistrement du type demandé. </translation>
    </message>
    <message>
        <source>Unknown Socket error occured.</source>
        <translation>Erreur de socket inconnue.</translation>
    </message>
    <message>
        <source>The path to your email program is not found.</source>
        <translation>Le chemin de votre programme de messagerie est introuvable.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n messages</source>
        <translation>
            <numerusform>Vous avez %n message</numerusform>
            <numerusform>Vous avez %n messages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mainwnd</name>
    <message>
        <source>Unable to print the macro list.</source>
        <translation>Impossible d&apos;imprimer la liste des macros.</translation>
    </message>
    <message>
        <source>Schedule a Macro</source>
        <translation>Planifier une macro</translation>
    </message>
    <message>
        <source>&amp;Schedule this Macro</source>
        <translation>&amp;Planifier cette macro</translation>
    </message>
    <message>
        <source>&amp;Edit the Schedule for this Macro</source>
        <translation>&amp;Modifier la planification de cette macro</translation>
    </message>
    <message>
        <source>&amp;Delete the Schedule for this Macro</source>
        <translation>&amp;Supprimer la planification de cette macro</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>Run &quot;%1&quot;:</source>
        <translation>Exécuter « %1 » :</translation>
    </message>
    <message>
        <source>How often</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <translation>&amp;Une fois</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Tous les jours</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>Chaque &amp;semaine</translation>
    </message>
    <message>
        <source>D&amp;ay:</source>
        <translation>&amp;Jour :</translation>
    </message>
    <message>
        <source>&amp;At:</source>
        <translation>&amp;À :</translation>
    </message>
    <message>
        <source>Choose at least one day.</source>
        <translation>Choisissez au moins un jour.</translation>
    </message>
    <message>
        <source>This time has passed; a task set for it would never run. Choose a later time.</source>
        <translation>Cette heure est passée ; une tâche prévue à ce moment ne s&apos;exécuterait jamais. Choisissez une heure plus tardive.</translation>
    </message>
    <message>
        <source>Tavrik Files (*.tvx *.dat)</source>
        <translation>Fichiers Tavrik (*.tvx *.dat)</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>Make a new macro with the Macro Wizard</source>
        <translation>Créer une macro avec l&apos;assistant de macro</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Mo&amp;difier</translation>
    </message>
    <message>
        <source>Change the selected macro</source>
        <translation>Modifier la macro sélectionnée</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete the selected macro</source>
        <translation>Supprimer la macro sélectionnée</translation>
    </message>
    <message>
        <source>Di&amp;sable</source>
        <translation>Désac&amp;tiver</translation>
    </message>
    <message>
        <source>Switch the selected macro&apos;s trigger off or on</source>
        <translation>Désactiver ou activer le déclencheur de la macro sélectionnée</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>E&amp;xécuter</translation>
    </message>
    <message>
        <source>Play the selected macro (Enter in the list)</source>
        <translation>Lire la macro sélectionnée (Entrée dans la liste)</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>P&amp;lanifier</translation>
    </message>
    <message>
        <source>Play the selected macro at set times</source>
        <translation>Lire la macro sélectionnée à des heures définies</translation>
    </message>
    <message>
        <source>&amp;Activate Hot Keys &amp;&amp; Hide</source>
        <translation>Activer les &amp;raccourcis et masquer</translation>
    </message>
    <message>
        <source>Arm every trigger and hide Tavrik; the stop key stops a macro</source>
        <translation>Armer tous les déclencheurs et masquer Tavrik ; la touche d&apos;arrêt arrête une macro</translation>
    </message>
    <message>
        <source>%1 is perfect for all of the reptitive tasks you find yourself doing everyday, such as playing games, word processing, data and text editing, etc.

Just click the &lt;Add&gt; button to begin.

We hope you enjoy %1.  Please visit our web site at %2</source>
        <translation>%1 est idéal pour toutes les tâches répétitives de tous les jours : jeux, traitement de texte, saisie et édition de données et de textes, etc.

Cliquez simplement sur le bouton &lt;Ajouter&gt; pour commencer.

Nous espérons que %1 vous plaira.  Visitez notre site web : %2</translation>
    </message>
    <message>
        <source>Unable to locate the hotkey</source>
        <translation>Raccourci clavier introuvable</translation>
    </message>
    <message>
        <source>Ena&amp;ble</source>
        <translation>Ac&amp;tiver</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Please select a macro to export to an EXE</source>
        <translation>Veuillez sélectionner une macro à exporter comme programme</translation>
    </message>
    <message>
        <source>What would you like to name this EXE file?</source>
        <translation>Quel nom voulez-vous donner à ce fichier EXE ?</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programmes (*)</translation>
    </message>
    <message>
        <source>The macro could not be exported</source>
        <translation>La macro n&apos;a pas pu être exportée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>It seems that your default Web browser is not properly set up.</source>
        <translation>Votre navigateur web par défaut ne semble pas correctement configuré.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>P&amp;rint</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>I&amp;mporter</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Macro</source>
        <translation>&amp;Macro</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Create Desktop Shortcut</source>
        <translation>Créer un &amp;raccourci sur le bureau</translation>
    </message>
    <message>
        <source>Export as &amp;Program...</source>
        <translation>E&amp;xporter comme programme...</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Auto Start and Hide</source>
        <translation>Démarrage &amp;automatique masqué</translation>
    </message>
    <message>
        <source>View &amp;Secure Macros</source>
        <translation>Afficher les macros &amp;sécurisées</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;How to Use Tavrik</source>
        <translation>&amp;Utiliser Tavrik</translation>
    </message>
    <message>
        <source>&amp;Visit Quorvane on the Web</source>
        <translation>&amp;Visiter Quorvane sur le Web</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>&amp;Enable/&amp;Disable</source>
        <translation>&amp;Activer/&amp;Désactiver</translation>
    </message>
    <message>
        <source>Act&amp;vate Hot Key Mode</source>
        <translation>Acti&amp;ver le mode raccourcis</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Quick Record</source>
        <translation>Enregistrement &amp;rapide</translation>
    </message>
    <message>
        <source>&amp;Disable all macros</source>
        <translation>&amp;Désactiver toutes les macros</translation>
    </message>
    <message>
        <source>&amp;Enable all macros</source>
        <translation>&amp;Activer toutes les macros</translation>
    </message>
    <message>
        <source>The user guide was not found.</source>
        <translation>Le guide de l&apos;utilisateur est introuvable.</translation>
    </message>
    <message>
        <source>There is no system tray: Tavrik is minimised with its hot keys active. Bring it back from the task bar or the window list.</source>
        <translation>Il n&apos;y a pas de zone de notification : Tavrik est réduit avec ses raccourcis actifs. Rappelez-le depuis la barre des tâches ou la liste des fenêtres.</translation>
    </message>
    <message>
        <source>Please select a macro to edit.</source>
        <translation>Veuillez sélectionner une macro à modifier.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>Record it once. Play it back with one key.</source>
        <translation>Enregistrez une fois. Rejouez d’une touche.</translation>
    </message>
    <message>
        <source>Tavrik is in the system tray with its hot keys active. Click its icon to bring the window back.</source>
        <translation>Tavrik est dans la zone de notification, ses raccourcis actifs. Cliquez sur son icône pour rappeler la fenêtre.</translation>
    </message>
</context>
<context>
    <name>model</name>
    <message>
        <source>Hot Key</source>
        <translation>Raccourci clavier</translation>
    </message>
    <message>
        <source>Type-A-Macro</source>
        <translation>Type-A-Macro</translation>
    </message>
    <message>
        <source>Wait for a window</source>
        <translation>Attendre une fenêtre</translation>
    </message>
    <message>
        <source>Please select a macro to create a shortcut for.</source>
        <translation>Veuillez sélectionner une macro pour laquelle créer un raccourci.</translation>
    </message>
    <message>
        <source>Before you create a Desktop Shortcut, you must first save your macro.  Would you like to save it now?</source>
        <translation>Avant de créer un raccourci sur le bureau, vous devez enregistrer votre macro.  Voulez-vous l&apos;enregistrer maintenant ?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Échec de l&apos;enregistrement !</translation>
    </message>
    <message>
        <source>Please select a hot key</source>
        <translation>Veuillez choisir un raccourci clavier</translation>
    </message>
    <message>
        <source>Please select a macro to delete</source>
        <translation>Veuillez sélectionner une macro à supprimer</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this macro?</source>
        <translation>Voulez-vous vraiment supprimer cette macro ?</translation>
    </message>
    <message>
        <source>Please select a macro to enable/disable.</source>
        <translation>Veuillez sélectionner une macro à activer ou désactiver.</translation>
    </message>
    <message>
        <source>Please select a macro to copy.</source>
        <translation>Veuillez sélectionner une macro à copier.</translation>
    </message>
    <message>
        <source>There is not enough memory to copy this macro.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour copier cette macro.</translation>
    </message>
    <message>
        <source>Please select a macro to run</source>
        <translation>Veuillez sélectionner une macro à exécuter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Tavrik was not able to save your macros.</source>
        <translation>Tavrik n&apos;a pas pu enregistrer vos macros.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>You have not specified a password yet.  To create a password for your secure macros click the File menu, click Preferences, then click the Program Tab.

Would you like to edit the secure macro anyway?</source>
        <translation>Vous n&apos;avez pas encore défini de mot de passe.  Pour créer un mot de passe pour vos macros sécurisées, cliquez sur le menu Fichier, puis sur Préférences, puis sur l&apos;onglet Programme.

Voulez-vous quand même modifier la macro sécurisée ?</translation>
    </message>
    <message>
        <source>Please supply a filename to save your macros to.</source>
        <translation>Veuillez indiquer un nom de fichier pour enregistrer vos macros.</translation>
    </message>
    <message>
        <source>The macro is ready: press Activate Hot Keys &amp; Hide to use it.</source>
        <translation>La macro est prête : cliquez sur « Activer les raccourcis et masquer » pour l&apos;utiliser.</translation>
    </message>
    <message>
        <source>The macro is disabled: enable it, then press Activate Hot Keys &amp; Hide to use it.</source>
        <translation>La macro est désactivée : activez-la, puis cliquez sur « Activer les raccourcis et masquer » pour l&apos;utiliser.</translation>
    </message>
    <message>
        <source>Type-A-Macro &quot;%1&quot; is ready: press Activate Hot Keys &amp; Hide, then type &quot;%1&quot; to use it.</source>
        <translation>La Type-A-Macro « %1 » est prête : cliquez sur « Activer les raccourcis et masquer », puis tapez « %1 » pour l&apos;utiliser.</translation>
    </message>
    <message>
        <source>Type-A-Macro &quot;%1&quot; is disabled: enable it, then press Activate Hot Keys &amp; Hide, then type &quot;%1&quot; to use it.</source>
        <translation>La Type-A-Macro « %1 » est désactivée : activez-la, puis cliquez sur « Activer les raccourcis et masquer » et tapez « %1 » pour l&apos;utiliser.</translation>
    </message>
    <message>
        <source>The macro for the window &quot;%1&quot; is ready: press Activate Hot Keys &amp; Hide, and it runs when that window appears.</source>
        <translation>La macro de la fenêtre « %1 » est prête : cliquez sur « Activer les raccourcis et masquer » ; elle s&apos;exécutera quand cette fenêtre apparaîtra.</translation>
    </message>
    <message>
        <source>The macro for the window &quot;%1&quot; is disabled: enable it, then press Activate Hot Keys &amp; Hide, and it runs when that window appears.</source>
        <translation>La macro de la fenêtre « %1 » est désactivée : activez-la, puis cliquez sur « Activer les raccourcis et masquer » ; elle s&apos;exécutera quand cette fenêtre apparaîtra.</translation>
    </message>
    <message>
        <source>%1 is ready: press Activate Hot Keys &amp; Hide to use it.</source>
        <translation>%1 est prête : cliquez sur « Activer les raccourcis et masquer » pour l&apos;utiliser.</translation>
    </message>
    <message>
        <source>%1 is disabled: enable it, then press Activate Hot Keys &amp; Hide to use it.</source>
        <translation>%1 est désactivée : activez-la, puis cliquez sur « Activer les raccourcis et masquer » pour l&apos;utiliser.</translation>
    </message>
    <message>
        <source>%1 is ready: press Activate Hot Keys &amp; Hide to use it in a window whose title holds &quot;%2&quot;.</source>
        <translation>%1 est prête : cliquez sur « Activer les raccourcis et masquer » pour l&apos;utiliser dans une fenêtre dont le titre contient « %2 ».</translation>
    </message>
    <message>
        <source>%1 is disabled: enable it, then press Activate Hot Keys &amp; Hide to use it in a window whose title holds &quot;%2&quot;.</source>
        <translation>%1 est désactivée : activez-la, puis cliquez sur « Activer les raccourcis et masquer » pour l&apos;utiliser dans une fenêtre dont le titre contient « %2 ».</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>Type de déclencheur</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Please check the types of events to record, keyboard and/or mouse.</source>
        <translation>Veuillez cocher les types d&apos;événements à enregistrer : clavier et/ou souris.</translation>
    </message>
    <message>
        <source>Press &lt;Ok&gt; to begin recording.  When you are finished recording your macro press the &lt;%1&gt; key on your keyboard.  If you do not want to record a macro now press &lt;Cancel&gt;.</source>
        <translation>Cliquez sur &lt;OK&gt; pour commencer l&apos;enregistrement.  Quand vous avez fini d&apos;enregistrer votre macro, appuyez sur la touche &lt;%1&gt; de votre clavier.  Si vous ne voulez pas enregistrer de macro maintenant, cliquez sur &lt;Annuler&gt;.</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>You must supply a password.</source>
        <translation>Vous devez indiquer un mot de passe.</translation>
    </message>
    <message>
        <source>The passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>The old password you typed is not the valid old password.</source>
        <translation>L&apos;ancien mot de passe saisi n&apos;est pas le bon.</translation>
    </message>
    <message>
        <source>Please note that you did not provide an email server.  It is necessary to specify the email server if you create a macro to send an email.</source>
        <translation>Veuillez noter que vous n&apos;avez pas indiqué de serveur de messagerie.  Il faut indiquer le serveur de messagerie si vous créez une macro qui envoie un e-mail.</translation>
    </message>
    <message>
        <source>You have selected to repeat your macro for a certain length of time.  But you did not specify how much time.</source>
        <translation>Vous avez choisi de répéter votre macro pendant une durée donnée, mais vous n&apos;avez pas indiqué cette durée.</translation>
    </message>
    <message>
        <source>You have selected to have your macros run forever.  When you are ready to stop your macro hit the &lt;%1&gt; key on your keyboard.</source>
        <translation>Vous avez choisi de faire tourner vos macros indéfiniment.  Pour arrêter votre macro, appuyez sur la touche &lt;%1&gt; de votre clavier.</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>il ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Tavrik could not make the file %1 for the sample macro to type into (%2), so the sample macro does not run now: it would type into whatever window has the focus.</source>
        <translation>Tavrik n&apos;a pas pu créer le fichier %1 dans lequel la macro d&apos;exemple doit taper (%2) ; la macro d&apos;exemple ne s&apos;exécute donc pas maintenant : elle taperait dans la fenêtre qui a le focus.</translation>
    </message>
    <message>
        <source>Your desktop has no program for plain-text files, so the sample macro does not run now: it would type into whatever window has the focus.

To see it work, open a text editor and put the cursor in it, then press Activate Hot Keys &amp; Hide and %1.</source>
        <translation>Votre bureau n&apos;a pas de programme pour les fichiers texte ; la macro d&apos;exemple ne s&apos;exécute donc pas maintenant : elle taperait dans la fenêtre qui a le focus.

Pour la voir fonctionner, ouvrez un éditeur de texte et placez-y le curseur, puis cliquez sur « Activer les raccourcis et masquer » et appuyez sur %1.</translation>
    </message>
    <message>
        <source>Tavrik could not start the desktop&apos;s program for plain-text files, so the sample macro does not run now: it would type into whatever window has the focus.</source>
        <translation>Tavrik n&apos;a pas pu lancer le programme du bureau pour les fichiers texte ; la macro d&apos;exemple ne s&apos;exécute donc pas maintenant : elle taperait dans la fenêtre qui a le focus.</translation>
    </message>
    <message>
        <source>The text window for the sample macro did not open in time, so the sample macro does not run now: it would type into whatever window has the focus.</source>
        <translation>La fenêtre de texte de la macro d&apos;exemple ne s&apos;est pas ouverte à temps ; la macro d&apos;exemple ne s&apos;exécute donc pas maintenant : elle taperait dans la fenêtre qui a le focus.</translation>
    </message>
    <message>
        <source>In order to schedule a macro, you will need Calyx from Quorvane.  Calyx is a FREE program from Quorvane.  You can download it from our web site.  Would you like to go to the Quorvane web site now?</source>
        <translation>Pour planifier une macro, vous avez besoin de Calyx de Quorvane.  Calyx est un programme GRATUIT de Quorvane que vous pouvez télécharger sur notre site web.  Voulez-vous aller sur le site web de Quorvane maintenant ?</translation>
    </message>
    <message>
        <source>Please select a macro to schedule</source>
        <translation>Veuillez sélectionner une macro à planifier</translation>
    </message>
    <message>
        <source>Before you schedule a macro, you must first save your macro.  Would you like to save it now?</source>
        <translation>Avant de planifier une macro, vous devez enregistrer votre macro.  Voulez-vous l&apos;enregistrer maintenant ?</translation>
    </message>
    <message>
        <source>The scheduled macro &quot;%1&quot; is no longer in &quot;%2&quot;.</source>
        <translation>La macro planifiée « %1 » ne se trouve plus dans « %2 ».</translation>
    </message>
    <message>
        <source>The scheduled macro &quot;%1&quot; is no longer in &quot;%2&quot;.  Its schedule has been removed.</source>
        <translation>La macro planifiée « %1 » ne se trouve plus dans « %2 ».  Sa planification a été supprimée.</translation>
    </message>
    <message>
        <source>Tavrik was not able to use its key to protect your passwords, so they were not saved.  The passwords saved before are kept.</source>
        <translation>Tavrik n&apos;a pas pu utiliser sa clé pour protéger vos mots de passe ; ils n&apos;ont donc pas été enregistrés.  Les mots de passe enregistrés auparavant sont conservés.</translation>
    </message>
    <message>
        <source>Tavrik is already running, but the file could not be handed to it.</source>
        <translation>Tavrik est déjà en cours d&apos;exécution, mais le fichier n&apos;a pas pu lui être transmis.</translation>
    </message>
    <message>
        <source>Tavrik cannot make sure that it runs only once, so it does not start: two copies would overwrite each other&apos;s macros.</source>
        <translation>Tavrik ne peut pas garantir qu&apos;il ne s&apos;exécute qu&apos;une fois ; il ne démarre donc pas : deux copies écraseraient mutuellement leurs macros.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Tavrik could not play the macro &quot;%1&quot;: its macro file &quot;%2&quot; could not be read.</source>
        <translation>Tavrik n&apos;a pas pu lire la macro « %1 » : son fichier de macros « %2 » n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot; yet: this is a new, empty macro list that will be saved there when it has macros.</source>
        <translation>Le fichier « %1 » n&apos;existe pas encore : ceci est une nouvelle liste de macros vide, qui y sera enregistrée dès qu&apos;elle contiendra des macros.</translation>
    </message>
    <message numerus="yes">
        <source>You have %n macros</source>
        <translation>
            <numerusform>Vous avez %n macro</numerusform>
            <numerusform>Vous avez %n macros</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Macro</source>
        <translation>%1 Macro</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <source>no folder private to this user could be made for the lock (the runtime folder, /tmp/tavrik-&lt;user id&gt; and the cache folder were tried)</source>
        <translation>aucun dossier privé à cet utilisateur n&apos;a pu être créé pour le verrou (le dossier d&apos;exécution, /tmp/tavrik-&lt;id utilisateur&gt; et le dossier de cache ont été essayés)</translation>
    </message>
    <message>
        <source>The operating system is out of memory or resources.</source>
        <translation>Le système d&apos;exploitation manque de mémoire ou de ressources.</translation>
    </message>
    <message>
        <source>The operating system denied access to the specified file. </source>
        <translation>Le système d&apos;exploitation a refusé l&apos;accès au fichier indiqué. </translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Il n&apos;y avait pas assez de mémoire pour terminer l&apos;opération.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation>Le fichier .EXE n&apos;est pas valide (pas un .EXE Win32 ou erreur dans l&apos;image .EXE).</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because the request timed out.</source>
        <translation>La transaction DDE n&apos;a pas pu aboutir car la requête a expiré.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transaction DDE a échoué.</translation>
    </message>
    <message>
        <source>The DDE transaction could not be completed because other DDE transactions were being processed.</source>
        <translation>La transaction DDE n&apos;a pas pu aboutir car d&apos;autres transactions DDE étaient en cours.</translation>
    </message>
    <message>
        <source>There is no application associated with the given filename extension.</source>
        <translation>Aucune application n&apos;est associée à l&apos;extension de ce nom de fichier.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found. </source>
        <translation>La bibliothèque de liens dynamiques indiquée est introuvable. </translation>
    </message>
    <message>
        <source>This is a Wayland session that gives Tavrik no way in, so it runs here through XWayland. What works: the macro list and the editor, macro files, mail, and playing into and recording from X11 programs. What does not: seeing, activating, typing into or recording from native Wayland programs, and hot keys outside X11 programs. To enable it all, an administrator runs: sudo systemctl enable --now tavrik-inputd.socket</source>
        <translation>Ceci est une session Wayland qui n&apos;ouvre aucun accès à Tavrik ; il y fonctionne donc par XWayland. Ce qui fonctionne : la liste des macros et l&apos;éditeur, les fichiers de macros, le courrier, ainsi que jouer dans les programmes X11 et y enregistrer. Ce qui ne fonctionne pas : voir, activer, recevoir des frappes ou enregistrer dans les programmes Wayland natifs, et les raccourcis hors des programmes X11. Pour tout activer, un administrateur exécute : sudo systemctl enable --now tavrik-inputd.socket</translation>
    </message>
    <message>
        <source>cannot move %1 aside: %2</source>
        <translation>impossible de mettre %1 de côté : %2</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>playback</name>
    <message>
        <source>The system is out of memory or resources.</source>
        <translation>Le système manque de mémoire ou de ressources.</translation>
    </message>
    <message>
        <source>The specified file (%1) was not found.</source>
        <translation>Le fichier indiqué (%1) est introuvable.</translation>
    </message>
    <message>
        <source>The specified path (%1) was not found.</source>
        <translation>Le chemin indiqué (%1) est introuvable.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).</source>
        <translation>Le fichier .EXE n&apos;est pas valide (pas un .EXE Win32 ou erreur dans l&apos;image .EXE).</translation>
    </message>
</context>
<context>
    <name>preferences</name>
    <message>
        <source>&amp;Special Keys</source>
        <translation>Touches &amp;spéciales</translation>
    </message>
    <message>
        <source>Function keys, Enter, Escape, Shift, Alt, Control, etc.</source>
        <translation>Touches de fonction, Entrée, Échap, Maj, Alt, Ctrl, etc.</translation>
    </message>
    <message>
        <source>&amp;Bold Special Keys</source>
        <translation>Touches spéciales en &amp;gras</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>É&amp;vénements</translation>
    </message>
    <message>
        <source>Sounds, Delays, Date/Time, etc.</source>
        <translation>Sons, délais, date/heure, etc.</translation>
    </message>
    <message>
        <source>Bold E&amp;vent Keys</source>
        <translation>Touches d&apos;é&amp;vénement en gras</translation>
    </message>
    <message>
        <source>&amp;Comments</source>
        <translation>&amp;Commentaires</translation>
    </message>
    <message>
        <source>Bold C&amp;omments</source>
        <translation>&amp;Commentaires en gras</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <source>The text that is typed.</source>
        <translation>Le texte qui est tapé.</translation>
    </message>
    <message>
        <source>Bold Te&amp;xt</source>
        <translation>Te&amp;xte en gras</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Arrière-plan</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Select the type of macro you will create most of the time.  This will be your default macro type.</source>
        <translation>Choisissez le type de macro que vous créerez le plus souvent.  Ce sera votre type de macro par défaut.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Macro Type</source>
        <translation>Type de macro</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Acti&amp;vation (shows Tavrik from the tray):</source>
        <translation>Acti&amp;vation (affiche Tavrik depuis la zone de notification) :</translation>
    </message>
    <message>
        <source>&amp;Enable/Disable (turns all macros on or off):</source>
        <translation>&amp;Activer/Désactiver (active ou désactive toutes les macros) :</translation>
    </message>
    <message>
        <source>S&amp;top (stops playback and recording):</source>
        <translation>Arrê&amp;t (arrête la lecture et l&apos;enregistrement) :</translation>
    </message>
    <message>
        <source>The default is &lt;Pause&gt;.</source>
        <translation>La touche par défaut est &lt;Pause&gt;.</translation>
    </message>
    <message>
        <source>Secure Macro Password</source>
        <translation>Mot de passe des macros sécurisées</translation>
    </message>
    <message>
        <source>Type your old password for confirmation</source>
        <translation>Saisissez votre ancien mot de passe pour confirmer</translation>
    </message>
    <message>
        <source>&amp;New Password</source>
        <translation>&amp;Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Type it a&amp;gain</source>
        <translation>Saisir à nou&amp;veau</translation>
    </message>
    <message>
        <source>Email Servers</source>
        <translation>Serveurs de messagerie</translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation>Utiliser SSL</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Entrant</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Sortant</translation>
    </message>
    <message>
        <source>User Id</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>&amp;Change Progress Window Position</source>
        <translation>&amp;Changer la position de la fenêtre de progression</translation>
    </message>
    <message>
        <source>Record &amp;keyboard events</source>
        <translation>Enregistrer les événements du &amp;clavier</translation>
    </message>
    <message>
        <source>Record &amp;mouse events</source>
        <translation>Enregistrer les événements de la &amp;souris</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Recorded &amp;Speed</source>
        <translation>&amp;Vitesse d&apos;enregistrement</translation>
    </message>
    <message>
        <source>&amp;Show Playback Progress</source>
        <translation>&amp;Afficher la progression de la lecture</translation>
    </message>
    <message>
        <source>I want the macro to</source>
        <translation>Je veux que la macro</translation>
    </message>
    <message>
        <source>&amp;Repeat </source>
        <translation>&amp;Répéter </translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>Repeat &amp;forever until I stop it</source>
        <translation>Répéter &amp;indéfiniment jusqu&apos;à ce que je l&apos;arrête</translation>
    </message>
    <message>
        <source>Repeat for a certain length of time</source>
        <translation>Répéter pendant une durée donnée</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>Heure(s)</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minute(s)</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>Seconde(s)</translation>
    </message>
    <message>
        <source>Click the location on the screen where you want the Playback Progress window to appear when you are playing your macros.</source>
        <translation>Cliquez à l&apos;endroit de l&apos;écran où la fenêtre de progression de la lecture doit apparaître pendant la lecture de vos macros.</translation>
    </message>
    <message>
        <source>&amp;I like where the Progress window is</source>
        <translation>&amp;La fenêtre de progression est bien placée</translation>
    </message>
    <message>
        <source>Move the progress window to where you want it.  Then click &apos;I like where the Progress window is&apos;.</source>
        <translation>Déplacez la fenêtre de progression à l&apos;endroit voulu.  Cliquez ensuite sur « La fenêtre de progression est bien placée ».</translation>
    </message>
</context>
<context>
    <name>tvx</name>
    <message>
        <source>tvx dump FILE          print the file as JSON</source>
        <translation>tvx dump FICHIER       afficher le fichier en JSON</translation>
    </message>
    <message>
        <source>tvx convert IN OUT     rewrite any version as version 1.6</source>
        <translation>tvx convert ENTRÉE SORTIE  réécrire toute version en version 1.6</translation>
    </message>
    <message>
        <source>tvx text FILE          print each recorded macro as macro text</source>
        <translation>tvx text FICHIER       afficher chaque macro enregistrée sous forme de texte</translation>
    </message>
    <message>
        <source>tvx parse              print the events of the macro text on standard input</source>
        <translation>tvx parse              afficher les événements du texte de macro lu sur l&apos;entrée standard</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>usage :</translation>
    </message>
    <message>
        <source>tvx --help             print this text</source>
        <translation>tvx --help             afficher ce texte</translation>
    </message>
    <message>
        <source>tvx --version          print the version</source>
        <translation>tvx --version          afficher la version</translation>
    </message>
    <message>
        <source>tvx: out of memory</source>
        <translation>tvx : mémoire insuffisante</translation>
    </message>
    <message>
        <source>tvx: no command given</source>
        <translation>tvx : aucune commande indiquée</translation>
    </message>
    <message>
        <source>tvx: unknown command &apos;%1&apos;</source>
        <translation>tvx : commande inconnue « %1 »</translation>
    </message>
    <message numerus="yes">
        <source>tvx: %1 takes %n arguments</source>
        <translation>
            <numerusform>tvx : %1 attend %n argument</numerusform>
            <numerusform>tvx : %1 attend %n arguments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>welkin</name>
    <message>
        <source>Tavrik could not be started: the program &quot;%1&quot; was not found. It may have been moved or uninstalled.</source>
        <translation>Tavrik n&apos;a pas pu être démarré : le programme « %1 » est introuvable. Il a peut-être été déplacé ou désinstallé.</translation>
    </message>
    <message>
        <source>Tavrik could not be started: the folder of &quot;%1&quot; was not found. It may have been moved or uninstalled.</source>
        <translation>Tavrik n&apos;a pas pu être démarré : le dossier de « %1 » est introuvable. Il a peut-être été déplacé ou désinstallé.</translation>
    </message>
    <message>
        <source>Tavrik could not be started: you are not allowed to run &quot;%1&quot;.</source>
        <translation>Tavrik n&apos;a pas pu être démarré : vous n&apos;êtes pas autorisé à exécuter « %1 ».</translation>
    </message>
    <message>
        <source>Tavrik could not be started: the system is out of memory or resources.</source>
        <translation>Tavrik n&apos;a pas pu être démarré : le système manque de mémoire ou de ressources.</translation>
    </message>
    <message>
        <source>Tavrik could not be started: &quot;%1&quot; is not a program that this system can run.</source>
        <translation>Tavrik n&apos;a pas pu être démarré : « %1 » n&apos;est pas un programme que ce système peut exécuter.</translation>
    </message>
    <message>
        <source>Tavrik could not be started: &quot;%1&quot; is not a program, and no program is set up to open it.</source>
        <translation>Tavrik n&apos;a pas pu être démarré : « %1 » n&apos;est pas un programme, et aucun programme n&apos;est configuré pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>Tavrik could not be started from &quot;%1&quot;.</source>
        <translation>Tavrik n&apos;a pas pu être démarré depuis « %1 ».</translation>
    </message>
</context>
<context>
    <name>widgets</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Reading the macros of %1...</source>
        <translation>Lecture des macros de %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Launch a list of programs</source>
        <translation>&amp;Lancer une liste de programmes</translation>
    </message>
    <message>
        <source>With this option you can launch programs, documents, access web sites and send email  with just one key!</source>
        <translation>Avec cette option, vous pouvez lancer des programmes et des documents, ouvrir des sites web et envoyer des e-mails d&apos;une seule touche !</translation>
    </message>
    <message>
        <source>&amp;Remember mouse and keyboard events</source>
        <translation>&amp;Mémoriser les actions de la souris et du clavier</translation>
    </message>
    <message>
        <source>With this option you can record your keystrokes and mouse clicks, or type them, and play them back whenever you like.</source>
        <translation>Avec cette option, vous pouvez enregistrer vos frappes et vos clics de souris, ou les taper, et les rejouer quand vous voulez.</translation>
    </message>
    <message>
        <source>Activate a program and send it keystrokes and mouse events</source>
        <translation>Activer un programme et lui envoyer des frappes et des actions de la souris</translation>
    </message>
    <message>
        <source>With this option you can launch a program and send it a macro after a specified time delay!</source>
        <translation>Avec cette option, vous pouvez lancer un programme et lui envoyer une macro après un délai donné !</translation>
    </message>
    <message>
        <source>Display a &amp;menu of macros to run</source>
        <translation>Afficher un &amp;menu de macros à exécuter</translation>
    </message>
    <message>
        <source>With this option you can pick from a menu of your macros with just one key.</source>
        <translation>Avec cette option, vous pouvez choisir dans un menu de vos macros d&apos;une seule touche.</translation>
    </message>
    <message>
        <source>&amp;Do not show me this message again.</source>
        <translation>&amp;Ne plus afficher ce message.</translation>
    </message>
    <message>
        <source>Sample Macros?</source>
        <translation>Macros d&apos;exemple ?</translation>
    </message>
    <message>
        <source>Would you like to run the Sample macro now?  It is a VERY helpful way to learn what macros are and what Tavrik does for you.</source>
        <translation>Voulez-vous exécuter la macro d&apos;exemple maintenant ?  C&apos;est un moyen TRÈS utile de découvrir ce que sont les macros et ce que Tavrik peut faire pour vous.</translation>
    </message>
    <message>
        <source>&amp;Yes, Show me the sample macros</source>
        <translation>&amp;Oui, montrez-moi les macros d&apos;exemple</translation>
    </message>
    <message>
        <source>&amp;No, let me start using Tavrik now</source>
        <translation>&amp;Non, je veux utiliser Tavrik tout de suite</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>This is a secure macro.  Please type your password.</source>
        <translation>Cette macro est sécurisée.  Veuillez saisir votre mot de passe.</translation>
    </message>
    <message>
        <source>Invalid password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>New Hot Key</source>
        <translation>Nouveau raccourci</translation>
    </message>
    <message>
        <source>You must now pick a hot key for the new macro.</source>
        <translation>Vous devez maintenant choisir un raccourci clavier pour la nouvelle macro.</translation>
    </message>
    <message>
        <source>About Tavrik</source>
        <translation>À propos de Tavrik</translation>
    </message>
    <message>
        <source>Tavrik Version 5.0

Record keyboard and mouse macros and play them back with a hot key.</source>
        <translation>Tavrik version 5.0

Enregistrez des macros du clavier et de la souris et rejouez-les d&apos;un raccourci clavier.</translation>
    </message>
</context>
<context>
    <name>wizard</name>
    <message>
        <source>Activate a program</source>
        <translation>Activer un programme</translation>
    </message>
    <message>
        <source>Window Title (may be a partial title)</source>
        <translation>Titre de la fenêtre (ou une partie du titre)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Parcourir</translation>
    </message>
    <message>
        <source>&amp;Activate a window</source>
        <translation>&amp;Activer une fenêtre</translation>
    </message>
    <message>
        <source>&amp;Launch a program and activate it</source>
        <translation>&amp;Lancer un programme et l&apos;activer</translation>
    </message>
    <message>
        <source>Launch a &amp;program</source>
        <translation>Lancer un &amp;programme</translation>
    </message>
    <message>
        <source>Launch Program</source>
        <translation>Lancer un programme</translation>
    </message>
    <message>
        <source>Program Filename</source>
        <translation>Nom du fichier du programme</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Default Folder</source>
        <translation>Dossier par &amp;défaut</translation>
    </message>
    <message>
        <source>De&amp;lay (In seconds)</source>
        <translation>&amp;Délai (en secondes)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Programs (*.exe *.lnk *.desktop *.sh);;All files (*)</source>
        <translation>Programmes (*.exe *.lnk *.desktop *.sh);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Enter an integer between 0 and 32767.</source>
        <translation>Saisissez un nombre entier compris entre 0 et 32767.</translation>
    </message>
    <message>
        <source>Please enter the Window Title of the window to activate.</source>
        <translation>Veuillez saisir le titre de la fenêtre à activer.</translation>
    </message>
    <message>
        <source>Please enter the Program Filename to launch.</source>
        <translation>Veuillez saisir le nom du fichier du programme à lancer.</translation>
    </message>
    <message>
        <source>Would you like to activate the window named %1 now?</source>
        <translation>Voulez-vous activer maintenant la fenêtre nommée %1 ?</translation>
    </message>
    <message>
        <source>Would you like to launch and activate %1 now?</source>
        <translation>Voulez-vous lancer et activer %1 maintenant ?</translation>
    </message>
    <message>
        <source>Would you like to launch %1 now?</source>
        <translation>Voulez-vous lancer %1 maintenant ?</translation>
    </message>
    <message>
        <source>Tavrik could not locate the window named %1.  Would you like to go ahead and create the macro?</source>
        <translation>Tavrik n&apos;a pas trouvé la fenêtre nommée %1.  Voulez-vous quand même créer la macro ?</translation>
    </message>
    <message>
        <source>Tavrik could not load %1.  Would you like to go ahead and create the macro?</source>
        <translation>Tavrik n&apos;a pas pu charger %1.  Voulez-vous quand même créer la macro ?</translation>
    </message>
    <message>
        <source>Create a menu</source>
        <translation>Créer un menu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Test the Menu</source>
        <translation>&amp;Tester le menu</translation>
    </message>
    <message>
        <source>Pick the macros you want listed in your menu.  Just click the arrows to move them back and forth. </source>
        <translation>Choisissez les macros à afficher dans votre menu.  Cliquez simplement sur les flèches pour les déplacer d&apos;une liste à l&apos;autre. </translation>
    </message>
    <message>
        <source>Your macros</source>
        <translation>Vos macros</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Your menu</source>
        <translation>Votre menu</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Macro Name</source>
        <translation>Nom de la macro</translation>
    </message>
    <message>
        <source>What would you like to call this macro?</source>
        <translation>Comment voulez-vous appeler cette macro ?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Please select a macro in your menu to delete.</source>
        <translation>Veuillez sélectionner dans votre menu la macro à supprimer.</translation>
    </message>
    <message>
        <source>Menu Title</source>
        <translation>Titre du menu</translation>
    </message>
    <message>
        <source>What would you like the title on your menu to be?</source>
        <translation>Quel titre voulez-vous donner à votre menu ?</translation>
    </message>
    <message>
        <source>Select a program to run</source>
        <translation>Choisir un programme à exécuter</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Afficher normalement</translation>
    </message>
    <message>
        <source>Show Minimized</source>
        <translation>Afficher en réduit</translation>
    </message>
    <message>
        <source>Show Maximized</source>
        <translation>Afficher en plein écran</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Programs (*.exe *.bat *.com *.sh *.desktop);;All files (*)</source>
        <translation>Programmes (*.exe *.bat *.com *.sh *.desktop);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Please enter a program in the command line field (or click browse).</source>
        <translation>Veuillez saisir un programme dans le champ de la ligne de commande (ou cliquez sur Parcourir).</translation>
    </message>
    <message>
        <source>List programs to launch</source>
        <translation>Lister les programmes à lancer</translation>
    </message>
    <message>
        <source>Commands to run (They will be run in the order they are listed)</source>
        <translation>Commandes à exécuter (elles sont exécutées dans l&apos;ordre de la liste)</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Mo&amp;difier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Please select a program to delete</source>
        <translation>Veuillez sélectionner un programme à supprimer</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Voulez-vous vraiment supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Record a macro</source>
        <translation>Enregistrer une macro</translation>
    </message>
    <message>
        <source>Record &amp;keyboard events</source>
        <translation>Enregistrer les événements du &amp;clavier</translation>
    </message>
    <message>
        <source>Record &amp;mouse events</source>
        <translation>Enregistrer les événements de la &amp;souris</translation>
    </message>
    <message>
        <source>Recorded &amp;Speed</source>
        <translation>&amp;Vitesse d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>&amp;Show Playback Progress</source>
        <translation>&amp;Afficher la progression de la lecture</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Répéter</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Create/&amp;Edit</source>
        <translation>Créer/&amp;Modifier</translation>
    </message>
    <message>
        <source>Click Record, then do what your macro should do.  Press the stop key when you are done; Tavrik comes back with your recording.</source>
        <translation>Cliquez sur Enregistrer, puis faites ce que votre macro doit faire.  Appuyez sur la touche d&apos;arrêt quand vous avez terminé ; Tavrik revient avec votre enregistrement.</translation>
    </message>
    <message>
        <source>Stop key:</source>
        <translation>Touche d&apos;arrêt :</translation>
    </message>
    <message>
        <source>Create/Edit is where macro text is typed: click it to type a macro instead of recording one, or to change what you recorded.</source>
        <translation>Créer/Modifier permet de saisir le texte d&apos;une macro : cliquez dessus pour taper une macro au lieu de l&apos;enregistrer, ou pour modifier votre enregistrement.</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Unable to set the hook.</source>
        <translation>Impossible d&apos;installer le hook.</translation>
    </message>
    <message>
        <source>Your macro recording was interrupted by either a &lt;Ctrl&gt;+&lt;Esc&gt;, &lt;Ctrl&gt;+&lt;Alt&gt;+&lt;Del&gt;, or &lt;Alt&gt;+&lt;Esc&gt;.  Due to a limitation of Windows Tavrik is not able to record these keystrokes.  Your recording will be stopped.</source>
        <translation>L&apos;enregistrement de votre macro a été interrompu par &lt;Ctrl&gt;+&lt;Échap&gt;, &lt;Ctrl&gt;+&lt;Alt&gt;+&lt;Suppr&gt; ou &lt;Alt&gt;+&lt;Échap&gt;.  En raison d&apos;une limitation de Windows, Tavrik ne peut pas enregistrer ces frappes.  Votre enregistrement va être arrêté.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>I want the macro to:</source>
        <translation>Je veux que la macro :</translation>
    </message>
    <message>
        <source>&amp;Repeat </source>
        <translation>&amp;Répéter </translation>
    </message>
    <message>
        <source>Repeat &amp;forever until I stop it</source>
        <translation>Répéter &amp;indéfiniment jusqu&apos;à ce que je l&apos;arrête</translation>
    </message>
    <message>
        <source>Repeat for a certain length of time</source>
        <translation>Répéter pendant une durée donnée</translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>Heure(s)</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minute(s)</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>Seconde(s)</translation>
    </message>
    <message>
        <source>You have selected to repeat your macro for a certain length of time.  But you did not specify how much time.</source>
        <translation>Vous avez choisi de répéter votre macro pendant une durée donnée, mais vous n&apos;avez pas indiqué cette durée.</translation>
    </message>
    <message>
        <source>You have selected to have your macro run forever.  When you are ready to stop your macro hit the &lt;%1&gt; key on your keyboard.</source>
        <translation>Vous avez choisi de faire tourner votre macro indéfiniment.  Pour l&apos;arrêter, appuyez sur la touche &lt;%1&gt; de votre clavier.</translation>
    </message>
    <message>
        <source>Select a hot key</source>
        <translation>Choisir un raccourci clavier</translation>
    </message>
    <message>
        <source>This macro works with any program</source>
        <translation>Cette macro fonctionne avec tous les programmes</translation>
    </message>
    <message>
        <source>This macro works with a specific program</source>
        <translation>Cette macro fonctionne avec un programme précis</translation>
    </message>
    <message>
        <source>Window title (may be part of the title)</source>
        <translation>Titre de la fenêtre (ou une partie du titre)</translation>
    </message>
    <message>
        <source>Select a hot key to launch your macro with.  Do this by pressing the key combination on your keyboard while the cursor is on the hot key field.</source>
        <translation>Choisissez le raccourci clavier qui lancera votre macro.  Pour cela, appuyez sur la combinaison de touches pendant que le curseur est dans le champ du raccourci.</translation>
    </message>
    <message>
        <source>For example, if you want &apos;Ctrl + B&apos; to be your hot key, place the cursor on the hot key field, then hold down the &lt;Ctrl&gt; key and the &lt;B&gt; key at the same time.</source>
        <translation>Par exemple, si vous voulez que « Ctrl + B » soit votre raccourci, placez le curseur dans le champ du raccourci, puis maintenez enfoncées en même temps les touches &lt;Ctrl&gt; et &lt;B&gt;.</translation>
    </message>
    <message>
        <source>Tavrik will suggest a hot key that is available.</source>
        <translation>Tavrik vous proposera un raccourci disponible.</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>Raccourci clavier</translation>
    </message>
    <message>
        <source>Please specify the title of the program you want this macro to work with.</source>
        <translation>Veuillez indiquer le titre du programme avec lequel cette macro doit fonctionner.</translation>
    </message>
    <message>
        <source>Type-A-Macro</source>
        <translation>Type-A-Macro</translation>
    </message>
    <message>
        <source>Type the key sequence you want to use to launch your macro.</source>
        <translation>Tapez la séquence de touches qui lancera votre macro.</translation>
    </message>
    <message>
        <source>Your key sequence must contain something other than only spaces.</source>
        <translation>Votre séquence de touches doit contenir autre chose que des espaces.</translation>
    </message>
    <message>
        <source>Hint:  Be sure you use a key sequence that you would not type otherwise, or the macro will play when you do not mean it to.</source>
        <translation>Conseil :  choisissez une séquence de touches que vous ne tapez jamais autrement, sinon la macro se lancera sans que vous le vouliez.</translation>
    </message>
    <message>
        <source>We recommend a sequence that mixes a lowercase and a capital letter, such as &apos;nP&apos;, because such sequences seldom occur in ordinary typing.</source>
        <translation>Nous recommandons une séquence mêlant une minuscule et une majuscule, comme « nP », car de telles séquences sont rares dans la frappe ordinaire.</translation>
    </message>
    <message>
        <source>Wait for a Window</source>
        <translation>Attendre une fenêtre</translation>
    </message>
    <message>
        <source>You can set up a macro to launch when a certain window appears.  Specify that window by typing in the title of that window.  It can be part of the title if you like.</source>
        <translation>Vous pouvez lancer une macro quand une fenêtre donnée apparaît.  Indiquez cette fenêtre en tapant son titre.  Une partie du titre suffit si vous le souhaitez.</translation>
    </message>
    <message>
        <source>Your Window Title must contain something other than only spaces.</source>
        <translation>Le titre de la fenêtre doit contenir autre chose que des espaces.</translation>
    </message>
    <message>
        <source>Create Macro</source>
        <translation>Créer une macro</translation>
    </message>
    <message>
        <source>What would you like your macro to do?</source>
        <translation>Que voulez-vous que votre macro fasse ?</translation>
    </message>
    <message>
        <source>Choose a Trigger</source>
        <translation>Choisir un déclencheur</translation>
    </message>
    <message>
        <source>How would you like to launch your macro?</source>
        <translation>Comment voulez-vous lancer votre macro ?</translation>
    </message>
    <message>
        <source>Press a Hot Key to launch the macro</source>
        <translation>Appuyer sur un raccourci clavier pour lancer la macro</translation>
    </message>
    <message>
        <source>Use Type-A-Macro to launch a macro</source>
        <translation>Utiliser Type-A-Macro pour lancer une macro</translation>
    </message>
    <message>
        <source>Wait for a certain window to appear then launch the macro</source>
        <translation>Attendre l&apos;apparition d&apos;une fenêtre, puis lancer la macro</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>For example, &apos;Ctrl + N&apos; can type your name or launch your favorite program(s).</source>
        <translation>Par exemple, « Ctrl + N » peut taper votre nom ou lancer vos programmes favoris.</translation>
    </message>
    <message>
        <source>For example, in your word processor if you type &apos;jd&apos; you can have a macro that will replace &apos;jd&apos; with &apos;John Doe&apos;.  This is handy when you find yourself typing the same phrase, sentence, or paragraph in a document again and again.</source>
        <translation>Par exemple, dans votre traitement de texte, si vous tapez « jd », une macro peut remplacer « jd » par « John Doe ».  C&apos;est pratique quand vous tapez sans cesse la même expression, la même phrase ou le même paragraphe dans un document.</translation>
    </message>
    <message>
        <source>For example, you can have macro set up to run when a window such as &apos;Notepad&apos; displays.  This is handy when you find yourself doing the same thing over and over again when you start a certain program or window.</source>
        <translation>Par exemple, une macro peut s&apos;exécuter dès qu&apos;une fenêtre telle que « Bloc-notes » s&apos;affiche.  C&apos;est pratique quand vous refaites toujours la même chose en ouvrant un programme ou une fenêtre donnés.</translation>
    </message>
    <message>
        <source>For example, &apos;Ctrl + N&apos; can type your name.</source>
        <translation>Par exemple, « Ctrl + N » peut taper votre nom.</translation>
    </message>
    <message>
        <source>Enter a description</source>
        <translation>Saisir une description</translation>
    </message>
    <message>
        <source>Make this a Se&amp;cure macro</source>
        <translation>Faire de cette macro une macro sé&amp;curisée</translation>
    </message>
    <message>
        <source>You may enter a description of this macro if you wish.</source>
        <translation>Vous pouvez saisir une description de cette macro si vous le souhaitez.</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Macro Wizard</source>
        <translation>Assistant de macro</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translation>%1 fois</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 fois</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Indéfiniment</translation>
    </message>
    <message>
        <source>for %1</source>
        <translation>pendant %1</translation>
    </message>
</context>
</TS>
