<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ruitbord::Bordstand</name>
    <message>
        <source>white pawn</source>
        <translation>witte pion</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>wit paard</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>witte loper</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>witte toren</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>witte koning</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>witte dame</translation>
    </message>
    <message>
        <source>white unknown piece</source>
        <translation>wit onbekend stuk</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>zwarte pion</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>zwart paard</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>zwarte loper</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>zwarte toren</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>zwarte koning</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>zwarte dame</translation>
    </message>
    <message>
        <source>black unknown piece</source>
        <translation>zwart onbekend stuk</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>pion</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>paard</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>loper</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>toren</translation>
    </message>
    <message>
        <source>king</source>
        <translation>koning</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>unknown piece</source>
        <translation>onbekend stuk</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leeg</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>empty black square</source>
        <translation>leeg zwart veld</translation>
    </message>
    <message>
        <source>empty white square</source>
        <translation>leeg wit veld</translation>
    </message>
    <message>
        <source>%1 on a black square</source>
        <translation>%1 op een zwart veld</translation>
    </message>
    <message>
        <source>%1 on a white square</source>
        <translation>%1 op een wit veld</translation>
    </message>
    <message>
        <source>%1, chosen to move</source>
        <translation>%1, gekozen om te zetten</translation>
    </message>
</context>
<context>
    <name>ruitbord::CapturedPiecesWindow</name>
    <message>
        <source>Hitten pieces</source>
        <translation>Geslagen</translation>
    </message>
</context>
<context>
    <name>ruitbord::DemosnelheidDialoog</name>
    <message>
        <source>Demospeed</source>
        <translation>Demosnelheid</translation>
    </message>
    <message>
        <source>Please choose the speed for the demo(in milliseconds) and click OK.</source>
        <translation>Kies de snelheid voor de demo(in milliseconden) en klik op OK.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ruitbord::HelpVenster</name>
    <message>
        <source>Ruitbord &apos;98 Help file</source>
        <translation>Ruitbord &apos;98 Helpbestand</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
</context>
<context>
    <name>ruitbord::HelpZoeken</name>
    <message>
        <source>Help Topics: Ruitbord &apos;98 Help file</source>
        <translation>Helponderwerpen: Ruitbord &apos;98 Helpbestand</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Weergeven</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;1  Type the first few letters of the word you&apos;re looking for.</source>
        <translation>&amp;1  Typ de eerste letters van het woord dat je zoekt.</translation>
    </message>
    <message>
        <source>2  Click the index entry you want, and then click Display.</source>
        <translation>2  Klik op het trefwoord dat je wilt en klik dan op Weergeven.</translation>
    </message>
</context>
<context>
    <name>ruitbord::InfoVenster</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Credits for the pictures</source>
        <translation>Wie de plaatjes maakte</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:large&apos;&gt;Version 1.0&lt;/p&gt;&lt;p&gt;A chess board for two players at one computer,&lt;br&gt;or for one player against the computer.&lt;/p&gt;&lt;p&gt;Program, pictures and help pages&lt;br&gt;by the Ruitbord developers.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:large&apos;&gt;Versie 1.0&lt;/p&gt;&lt;p&gt;Een schaakbord voor twee spelers aan één computer,&lt;br&gt;of voor één speler tegen de computer.&lt;/p&gt;&lt;p&gt;Programma, plaatjes en helppagina&apos;s&lt;br&gt;door de makers van Ruitbord.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The chess pieces and the title picture are drawn from the chess glyphs of the DejaVu fonts, made by the DejaVu fonts team.</source>
        <translation>De schaakstukken en het titelplaatje zijn getekend met de schaaktekens van de DejaVu-lettertypen, gemaakt door het DejaVu-team.</translation>
    </message>
</context>
<context>
    <name>ruitbord::KoppelDialoog</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>%1, %2, flow control %3</source>
        <translation>%1, %2, stroomregeling %3</translation>
    </message>
    <message>
        <source>Via link cable</source>
        <translation>Via verbindingskabel</translation>
    </message>
    <message>
        <source>Via modem</source>
        <translation>Via modem</translation>
    </message>
    <message>
        <source>Play with another computer</source>
        <translation>Spelen met een andere computer</translation>
    </message>
    <message>
        <source>Wait for a call</source>
        <translation>Wachten op een oproep</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>(none found)</source>
        <translation>(geen gevonden)</translation>
    </message>
    <message>
        <source>This computer:</source>
        <translation>Deze computer:</translation>
    </message>
    <message>
        <source>Serial port:</source>
        <translation>Seriële poort:</translation>
    </message>
    <message>
        <source>Game code:</source>
        <translation>Spelcode:</translation>
    </message>
    <message>
        <source>Tell the other player one of these addresses, the port and the game code. The computer that waits plays White.</source>
        <translation>Geef de andere speler een van deze adressen, de poort en de spelcode. De computer die wacht speelt met Wit.</translation>
    </message>
    <message>
        <source>Tell the other player the game code. The computer that waits plays White.</source>
        <translation>Geef de andere speler de spelcode. De computer die wacht speelt met Wit.</translation>
    </message>
    <message>
        <source>Host or address[:port]:</source>
        <translation>Computernaam of adres[:poort]:</translation>
    </message>
    <message>
        <source>The port and its settings are on the Modem preferences tab of Options.</source>
        <translation>De poort en haar instellingen staan op het tabblad Modem van Opties.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Give the host name or address of the other computer.</source>
        <translation>Geef de naam of het adres van de andere computer.</translation>
    </message>
    <message>
        <source>Give the game code the other computer shows: 4 to 12 digits.</source>
        <translation>Geef de spelcode die de andere computer toont: 4 tot 12 cijfers.</translation>
    </message>
</context>
<context>
    <name>ruitbord::MainWindow</name>
    <message>
        <source>Welcome to Ruitbord &apos;98: click a piece, then click where it goes. White begins.</source>
        <translation>Welkom bij Ruitbord &apos;98: klik op een stuk en dan op waar het heen gaat. Wit begint.</translation>
    </message>
    <message>
        <source>Ruitbord &apos;98 - [Untitled]</source>
        <translation>Ruitbord &apos;98 - [Naamloos]</translation>
    </message>
    <message>
        <source>Save the game?</source>
        <translation>Het spel opslaan?</translation>
    </message>
    <message>
        <source>
Closing ends the link with the other computer.</source>
        <translation>
Afsluiten verbreekt de verbinding met de andere computer.</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Spel opslaan</translation>
    </message>
    <message>
        <source>Open Chessgame</source>
        <translation>Schaakspel openen</translation>
    </message>
    <message>
        <source>Chessgames (*.rb2)</source>
        <translation>Schaakspellen (*.rb2)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Chessgames(*.rb2) </source>
        <translation>Schaakspellen(*.rb2) </translation>
    </message>
    <message>
        <source>All files(*.*) </source>
        <translation>Alle bestanden(*.*) </translation>
    </message>
    <message>
        <source>E-mail play has ended</source>
        <translation>Spelen per e-mail is beëindigd</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Op&amp;enen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Afsl&amp;uiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Bee&amp;ld</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkbalk</translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation>&amp;Statusbalk</translation>
    </message>
    <message>
        <source>&amp;Hitten pieces</source>
        <translation>&amp;Geslagen stukken</translation>
    </message>
    <message>
        <source>&amp;Moves list</source>
        <translation>&amp;Zettenlijst</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opties...</translation>
    </message>
    <message>
        <source>&amp;Castle</source>
        <translation>&amp;Rokade</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ongedaan &amp;maken</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Demo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>&amp;Single player</source>
        <translation>&amp;Eén speler</translation>
    </message>
    <message>
        <source>&amp;Multi player</source>
        <translation>&amp;Twee spelers</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>Search on help for...</source>
        <translation>Zoeken in Help naar...</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Move from</source>
        <translation>&amp;Zet van</translation>
    </message>
    <message>
        <source>&amp;Castle move</source>
        <translation>&amp;Rokade</translation>
    </message>
    <message>
        <source>&amp;Board size</source>
        <translation>&amp;Bordgrootte</translation>
    </message>
    <message>
        <source>&amp;Original</source>
        <translation>&amp;Oorspronkelijk</translation>
    </message>
    <message>
        <source>&amp;Fit to window</source>
        <translation>&amp;Passend in venster</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Groter</translation>
    </message>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Kleiner</translation>
    </message>
    <message>
        <source>&amp;Flip board</source>
        <translation>Bord &amp;draaien</translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation>Een nieuw bestand maken</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Een bestaand bestand openen</translation>
    </message>
    <message>
        <source>Save the current file</source>
        <translation>Het huidige bestand opslaan</translation>
    </message>
    <message>
        <source>Make an &quot;Castle&quot; move</source>
        <translation>Een &quot;Rokade&quot; doen</translation>
    </message>
    <message>
        <source>Help about the current topic</source>
        <translation>Hulp bij het huidige onderwerp</translation>
    </message>
    <message>
        <source>Start demo</source>
        <translation>Demo starten</translation>
    </message>
    <message>
        <source>Single player game</source>
        <translation>Spel voor één speler</translation>
    </message>
    <message>
        <source>Multi player game</source>
        <translation>Spel voor twee spelers</translation>
    </message>
    <message>
        <source>Undo the latest move</source>
        <translation>De laatste zet ongedaan maken</translation>
    </message>
    <message>
        <source>Change the preferences</source>
        <translation>De voorkeuren wijzigen</translation>
    </message>
    <message>
        <source>Via e-mail</source>
        <translation>Via e-mail</translation>
    </message>
    <message>
        <source>The other player&apos;s e-mail address
(leave it empty to type it in your mail program):</source>
        <translation>Het e-mailadres van de andere speler
(laat het leeg om het in je mailprogramma te typen):</translation>
    </message>
    <message>
        <source>Take it anyway</source>
        <translation>Toch overnemen</translation>
    </message>
    <message>
        <source>Keep my game</source>
        <translation>Mijn spel houden</translation>
    </message>
    <message>
        <source> - by e-mail</source>
        <translation> - per e-mail</translation>
    </message>
    <message>
        <source> - by e-mail with %1</source>
        <translation> - per e-mail met %1</translation>
    </message>
    <message>
        <source>You play Black by e-mail: make your move</source>
        <translation>Je speelt Zwart per e-mail: doe je zet</translation>
    </message>
    <message>
        <source>You play White by e-mail: make your move</source>
        <translation>Je speelt Wit per e-mail: doe je zet</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;doen</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regels</translation>
    </message>
    <message>
        <source>&amp;Ruitbord rules</source>
        <translation>&amp;Ruitbordregels</translation>
    </message>
    <message>
        <source>&amp;Standard chess</source>
        <translation>&amp;Standaardschaak</translation>
    </message>
    <message>
        <source>R&amp;esign</source>
        <translation>&amp;Opgeven</translation>
    </message>
    <message>
        <source>&amp;Offer draw</source>
        <translation>Remise &amp;aanbieden</translation>
    </message>
    <message>
        <source>PGN games (*.pgn)</source>
        <translation>PGN-partijen (*.pgn)</translation>
    </message>
    <message>
        <source>&amp;Copy position (FEN)</source>
        <translation>Stelling &amp;kopiëren (FEN)</translation>
    </message>
    <message>
        <source>&amp;Paste position (FEN)</source>
        <translation>Stelling &amp;plakken (FEN)</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Analyse</translation>
    </message>
</context>
<context>
    <name>ruitbord::MotorenTab</name>
    <message>
        <source>%1 min + %2 s</source>
        <translation>%1 min + %2 s</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Toevoegen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Set as default</source>
        <translation>Standaard maken</translation>
    </message>
    <message>
        <source>Clock in standard chess:</source>
        <translation>Klok bij standaardschaak:</translation>
    </message>
    <message>
        <source>Add a chess engine</source>
        <translation>Schaakengine toevoegen</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>No chess engine was found. Install the stockfish package, or add an engine with Add…</source>
        <translation>Er is geen schaakengine gevonden. Installeer het pakket stockfish, of voeg een engine toe met Toevoegen…</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>does not work</source>
        <translation>werkt niet</translation>
    </message>
    <message>
        <source>probing…</source>
        <translation>wordt onderzocht…</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (standaard)</translation>
    </message>
    <message>
        <source>%1 is not a program that can be run.</source>
        <translation>%1 is geen programma dat kan worden gestart.</translation>
    </message>
    <message>
        <source>Starting %1 to learn its name and protocol…</source>
        <translation>%1 wordt gestart om zijn naam en protocol te leren…</translation>
    </message>
    <message>
        <source>Added %1 (%2).</source>
        <translation>%1 (%2) is toegevoegd.</translation>
    </message>
    <message>
        <source>%1 (%2) is thinking about its first move…</source>
        <translation>%1 (%2) denkt na over zijn eerste zet…</translation>
    </message>
    <message>
        <source>%1 works: from the starting position it plays 1. %2</source>
        <translation>%1 werkt: vanuit de beginstelling speelt het 1. %2</translation>
    </message>
    <message>
        <source>%1 resigned instead of moving.</source>
        <translation>%1 gaf op in plaats van een zet te doen.</translation>
    </message>
    <message>
        <source>Starting %1…</source>
        <translation>%1 wordt gestart…</translation>
    </message>
</context>
<context>
    <name>ruitbord::MotorspelDialoog</name>
    <message>
        <source>Play against an engine</source>
        <translation>Tegen een engine spelen</translation>
    </message>
    <message>
        <source>&amp;Engine:</source>
        <translation>&amp;Engine:</translation>
    </message>
    <message>
        <source>You play:</source>
        <translation>Je speelt:</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Wit</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Zwart</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>Wille&amp;keurig</translation>
    </message>
    <message>
        <source>&amp;Strength:</source>
        <translation>&amp;Sterkte:</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Full strength</source>
        <translation>Volle sterkte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No chess engine was found, so Ruitbord&apos;s own computer plays. For a stronger opponent, install the stockfish package, or add an engine in Options &gt; Engines.</source>
        <translation>Er is geen schaakengine gevonden, dus speelt Ruitbords eigen computer. Voor een sterkere tegenstander: installeer het pakket stockfish, of voeg een engine toe in Opties &gt; Engines.</translation>
    </message>
</context>
<context>
    <name>ruitbord::MoveListWindow</name>
    <message>
        <source>Move list</source>
        <translation>Zettenlijst</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Black:</source>
        <translation>Zwart:</translation>
    </message>
</context>
<context>
    <name>ruitbord::OptiesDialoog</name>
    <message>
        <source>Higher than 9600</source>
        <translation>Hoger dan 9600</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Boven uitlijnen</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Onder uitlijnen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Multi player game</source>
        <translation>Twee spelers</translation>
    </message>
    <message>
        <source>Single player game</source>
        <translation>Eén speler</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Modem preferences</source>
        <translation>Modem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Play multi player game:</source>
        <translation>Speel met twee spelers:</translation>
    </message>
    <message>
        <source>Via link cable</source>
        <translation>Via verbindingskabel</translation>
    </message>
    <message>
        <source>Via modem</source>
        <translation>Via modem</translation>
    </message>
    <message>
        <source>Via e-mail</source>
        <translation>Via e-mail</translation>
    </message>
    <message>
        <source>With one computer</source>
        <translation>Met één computer</translation>
    </message>
    <message>
        <source>If you&apos;re playing against the AI oponnent, you can choose it&apos;s difficculty.</source>
        <translation>Als je tegen de computertegenstander speelt, kun je zijn moeilijkhijd kiezen.</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Current resolution:</source>
        <translation>Huidige resolutie:</translation>
    </message>
    <message>
        <source>Display toolbar</source>
        <translation>Werkbalk tonen</translation>
    </message>
    <message>
        <source>Display statusbar</source>
        <translation>Statusbalk tonen</translation>
    </message>
    <message>
        <source>Show legal moves</source>
        <translation>Toegestane zetten tonen</translation>
    </message>
    <message>
        <source>Align Toolbar:</source>
        <translation>Werkbalk uitlijnen:</translation>
    </message>
    <message>
        <source>Align StatusBar:</source>
        <translation>Statusbalk uitlijnen:</translation>
    </message>
    <message>
        <source>Modem/Null modem preferences</source>
        <translation>Voorkeuren modem/nulmodem</translation>
    </message>
    <message>
        <source>Baudrates:</source>
        <translation>Baudsnelheid:</translation>
    </message>
    <message>
        <source>Commport:</source>
        <translation>Commpoort:</translation>
    </message>
    <message>
        <source>Data bits:</source>
        <translation>Databits:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stopbits:</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Echo</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Stroomregeling:</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Uitlijning</translation>
    </message>
    <message>
        <source>Engines</source>
        <translation>Engines</translation>
    </message>
</context>
<context>
    <name>ruitbord::PartijkeuzeDialoog</name>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evenement</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Partij openen</translation>
    </message>
    <message>
        <source>This file holds several games. Choose the one to open:</source>
        <translation>Dit bestand bevat meerdere partijen. Kies de partij die je wilt openen:</translation>
    </message>
    <message>
        <source>Game %1, line %2: %3</source>
        <translation>Partij %1, regel %2: %3</translation>
    </message>
</context>
<context>
    <name>ruitbord::PromotieDialoog</name>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Rook</source>
        <translation>Toren</translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation>Loper</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Paard</translation>
    </message>
    <message>
        <source>Promote to</source>
        <translation>Promoveren tot</translation>
    </message>
</context>
<context>
    <name>ruitbord::SplashVenster</name>
    <message>
        <source>Initializing....</source>
        <translation>Bezig met starten....</translation>
    </message>
</context>
<context>
    <name>ruitbord::StatusBalk</name>
    <message>
        <source>Message panel</source>
        <translation>Berichtenvak</translation>
    </message>
    <message>
        <source>Square panel</source>
        <translation>Veldvak</translation>
    </message>
</context>
<context>
    <name>ruitbord::Teksten</name>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Black!</source>
        <translation>Zwart!</translation>
    </message>
    <message>
        <source>White!</source>
        <translation>Wit!</translation>
    </message>
    <message>
        <source>From %1 to?</source>
        <translation>Van %1 naar?</translation>
    </message>
    <message>
        <source>Can&apos;t move chess-man to destination</source>
        <translation>Kan schaakstuk niet naar bestemming zetten</translation>
    </message>
    <message>
        <source>You maked a Castle move</source>
        <translation>Je hebt een rokade gedoet</translation>
    </message>
    <message>
        <source>helaas!</source>
        <translation>helaas!</translation>
    </message>
    <message>
        <source>White wons!</source>
        <translation>Wit gewint!</translation>
    </message>
    <message>
        <source>Black wons!</source>
        <translation>Zwart gewint!</translation>
    </message>
    <message>
        <source>Move from</source>
        <translation>Zet van</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Zet naar</translation>
    </message>
    <message>
        <source>Can&apos;t find demofile Demo.dat.</source>
        <translation>Kan demobestand Demo.dat niet vinden.</translation>
    </message>
    <message>
        <source>Can&apos;t save the game to %1 (%2).</source>
        <translation>Kan het spel niet opslaan in %1 (%2).</translation>
    </message>
    <message>
        <source>Damaged file!</source>
        <translation>Beschadigd bestand!</translation>
    </message>
    <message>
        <source>Ruitbord &apos;98 - [%1]</source>
        <translation>Ruitbord &apos;98 - [%1]</translation>
    </message>
    <message>
        <source>The move log %1 cannot be written; moves are not logged.</source>
        <translation>Het zettenlogboek %1 kan niet worden geschreven; zetten worden niet bijgehouden.</translation>
    </message>
    <message>
        <source>Not available while linked</source>
        <translation>Niet beschikbaar tijdens een verbinding</translation>
    </message>
    <message>
        <source>Not available in e-mail play</source>
        <translation>Niet beschikbaar bij spelen per e-mail</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address.</source>
        <translation>&quot;%1&quot; is geen e-mailadres.</translation>
    </message>
    <message>
        <source>There is no file to keep the game in.</source>
        <translation>Er is geen bestand om het spel in te bewaren.</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>Het spel kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>White plays by e-mail: open the game file White sends you</source>
        <translation>Wit speelt per e-mail: open het spelbestand dat Wit je stuurt</translation>
    </message>
    <message>
        <source>Black plays by e-mail: open the game file Black sends you</source>
        <translation>Zwart speelt per e-mail: open het spelbestand dat Zwart je stuurt</translation>
    </message>
    <message>
        <source>Sent to your mail program</source>
        <translation>Naar je mailprogramma gestuurd</translation>
    </message>
    <message>
        <source>The mail program could not take the game (%1). It is saved in %2: send that file to the other player yourself.</source>
        <translation>Het mailprogramma kon het spel niet aannemen (%1). Het is opgeslagen in %2: stuur dat bestand zelf naar de andere speler.</translation>
    </message>
    <message>
        <source>This game does not follow from the one you sent by one move of %1. It may be another game, or a file that was changed.</source>
        <translation>Dit spel volgt niet met één zet van %1 uit het spel dat je stuurde. Het kan een ander spel zijn, of een bestand dat is veranderd.</translation>
    </message>
    <message>
        <source>xdg-email is not installed</source>
        <translation>xdg-email is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>xdg-email could not be started</source>
        <translation>xdg-email kon niet worden gestart</translation>
    </message>
    <message>
        <source>xdg-email reported failure (%1)</source>
        <translation>xdg-email meldde een fout (%1)</translation>
    </message>
    <message>
        <source>Waiting for a call on %1</source>
        <translation>Wachten op een oproep op %1</translation>
    </message>
    <message>
        <source>Calling %1</source>
        <translation>%1 wordt gebeld</translation>
    </message>
    <message>
        <source>Connected to %1: giving the code</source>
        <translation>Verbonden met %1: de code wordt gegeven</translation>
    </message>
    <message>
        <source>The link has ended.</source>
        <translation>De verbinding is beëindigd.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <source>The link with %1 was lost: %2. The game stays on the board; call again to go on with it.</source>
        <translation>De verbinding met %1 is verbroken: %2. Het spel blijft op het bord; bel opnieuw om verder te spelen.</translation>
    </message>
    <message>
        <source>The link with %1 was lost: %2. The game stays on the board. This computer waits for a call again on %3 with the code %4.</source>
        <translation>De verbinding met %1 is verbroken: %2. Het spel blijft op het bord. Deze computer wacht opnieuw op een oproep op %3 met de code %4.</translation>
    </message>
    <message>
        <source>The link with %1 was closed: the other computer sent %2. The game is as it was before.</source>
        <translation>De verbinding met %1 is gesloten: de andere computer stuurde %2. Het spel is zoals het was.</translation>
    </message>
    <message>
        <source> - linked with %1</source>
        <translation> - verbonden met %1</translation>
    </message>
    <message>
        <source>Linked with %1: this computer plays %2.</source>
        <translation>Verbonden met %1: deze computer speelt met %2.</translation>
    </message>
    <message>
        <source>This computer plays %1</source>
        <translation>Deze computer speelt met %1</translation>
    </message>
    <message>
        <source>Waiting for the other computer</source>
        <translation>Wachten op de andere computer</translation>
    </message>
    <message>
        <source>Waiting for the other computer&apos;s answer</source>
        <translation>Wachten op het antwoord van de andere computer</translation>
    </message>
    <message>
        <source>Answer the other computer&apos;s offer first</source>
        <translation>Beantwoord eerst het voorstel van de andere computer</translation>
    </message>
    <message>
        <source>%1 plays at the other computer</source>
        <translation>%1 speelt op de andere computer</translation>
    </message>
    <message>
        <source>New game offered to the other computer</source>
        <translation>Nieuw spel voorgesteld aan de andere computer</translation>
    </message>
    <message>
        <source>Undo offered to the other computer</source>
        <translation>Ongedaan maken voorgesteld aan de andere computer</translation>
    </message>
    <message>
        <source>The two boards differ (move %1 here, %2 at the other computer): the link with %3 was closed. This board keeps its game.</source>
        <translation>De twee borden verschillen (zet %1 hier, %2 op de andere computer): de verbinding met %3 is gesloten. Dit bord houdt zijn spel.</translation>
    </message>
    <message>
        <source>The other computer ended the link. The game stays on the board.</source>
        <translation>De andere computer heeft de verbinding beëindigd. Het spel blijft op het bord.</translation>
    </message>
    <message>
        <source>The other computer offers a new game. Do you agree?</source>
        <translation>De andere computer stelt een nieuw spel voor. Ga je akkoord?</translation>
    </message>
    <message>
        <source>The other computer offers to undo the last move. Do you agree?</source>
        <translation>De andere computer stelt voor de laatste zet ongedaan te maken. Ga je akkoord?</translation>
    </message>
    <message>
        <source>The other computer declined</source>
        <translation>De andere computer weigerde</translation>
    </message>
    <message>
        <source>The other computer agreed</source>
        <translation>De andere computer ging akkoord</translation>
    </message>
    <message>
        <source>No link was made: %1.</source>
        <translation>Er is geen verbinding gemaakt: %1.</translation>
    </message>
    <message>
        <source>No link was made.</source>
        <translation>Er is geen verbinding gemaakt.</translation>
    </message>
    <message>
        <source>The other computer did not answer. No link was made.</source>
        <translation>De andere computer antwoordde niet. Er is geen verbinding gemaakt.</translation>
    </message>
    <message>
        <source>The other computer did not answer the greeting. No link was made.</source>
        <translation>De andere computer beantwoordde de begroeting niet. Er is geen verbinding gemaakt.</translation>
    </message>
    <message>
        <source>The other computer refused the code. No link was made.</source>
        <translation>De andere computer weigerde de code. Er is geen verbinding gemaakt.</translation>
    </message>
    <message>
        <source>The other computer runs another version of the link. No link was made.</source>
        <translation>De andere computer heeft een andere versie van de verbinding. Er is geen verbinding gemaakt.</translation>
    </message>
    <message>
        <source>The other computer&apos;s program plays Ruitbord rules only, not standard chess. No link was made.</source>
        <translation>Het programma op de andere computer speelt alleen volgens de Ruitbordregels, geen standaardschaak. Er is geen verbinding gemaakt.</translation>
    </message>
    <message>
        <source>%1 plays %2. This board plays %2 too from now on.</source>
        <translation>%1 speelt %2. Dit bord speelt vanaf nu ook %2.</translation>
    </message>
    <message>
        <source>The other computer is busy with another caller. No link was made.</source>
        <translation>De andere computer is bezig met een andere beller. Er is geen verbinding gemaakt.</translation>
    </message>
    <message>
        <source>The other computer has another game on its board. Start a new game on both computers, then call again.</source>
        <translation>De andere computer heeft een ander spel op zijn bord. Begin op beide computers een nieuw spel en bel dan opnieuw.</translation>
    </message>
    <message>
        <source>The other computer answered with %1. No link was made.</source>
        <translation>De andere computer antwoordde met %1. Er is geen verbinding gemaakt.</translation>
    </message>
    <message>
        <source>The other computer sent a game that does not fit together. No link was made.</source>
        <translation>De andere computer stuurde een spel dat niet klopt. Er is geen verbinding gemaakt.</translation>
    </message>
    <message>
        <source>The other computer gave this computer %1, but it played %2 in this game. No link was made.</source>
        <translation>De andere computer gaf deze computer %1, maar die speelde %2 in dit spel. Er is geen verbinding gemaakt.</translation>
    </message>
    <message>
        <source>Take over the game from %1?</source>
        <translation>Het spel van %1 overnemen?</translation>
    </message>
    <message>
        <source>A caller did not greet in time; it was turned away.</source>
        <translation>Een beller groette niet op tijd; hij is weggestuurd.</translation>
    </message>
    <message>
        <source>The caller went away: %1.</source>
        <translation>De beller ging weg: %1.</translation>
    </message>
    <message>
        <source>A caller from %1 did not greet; it was turned away.</source>
        <translation>Een beller van %1 groette niet; hij is weggestuurd.</translation>
    </message>
    <message>
        <source>A caller with another program or version was turned away.</source>
        <translation>Een beller met een ander programma of een andere versie is weggestuurd.</translation>
    </message>
    <message>
        <source>Three callers gave a wrong code: the waiting has ended.</source>
        <translation>Drie bellers gaven een verkeerde code: het wachten is beëindigd.</translation>
    </message>
    <message>
        <source>A caller gave a wrong code (%1 of %2).</source>
        <translation>Een beller gaf een verkeerde code (%1 van %2).</translation>
    </message>
    <message>
        <source>A caller has another game on its board, and this game cannot be handed over; it was turned away.</source>
        <translation>Een beller heeft een ander spel op zijn bord, en dit spel kan niet worden overgedragen; hij is weggestuurd.</translation>
    </message>
    <message>
        <source>The link is busy already.</source>
        <translation>De verbinding is al bezig.</translation>
    </message>
    <message>
        <source>Can&apos;t wait for a call on port %1: %2.</source>
        <translation>Kan niet wachten op een oproep op poort %1: %2.</translation>
    </message>
    <message>
        <source>Can&apos;t wait for a call on port %1 again: %2.</source>
        <translation>Kan niet opnieuw wachten op een oproep op poort %1: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no host name or address.</source>
        <translation>&quot;%1&quot; is geen computernaam of adres.</translation>
    </message>
    <message>
        <source>Can&apos;t reach %1: %2.</source>
        <translation>Kan %1 niet bereiken: %2.</translation>
    </message>
    <message>
        <source>There is no serial port COMM %1.</source>
        <translation>Er is geen seriële poort COMM %1.</translation>
    </message>
    <message>
        <source>The serial settings &quot;%1&quot; cannot be used.</source>
        <translation>De seriële instellingen &quot;%1&quot; zijn niet bruikbaar.</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 (%2): %3.</source>
        <translation>Kan %1 (%2) niet openen: %3.</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>poort %1</translation>
    </message>
    <message>
        <source>the other computer closed the line</source>
        <translation>de andere computer sloot de lijn</translation>
    </message>
    <message>
        <source>it closed the line</source>
        <translation>hij sloot de lijn</translation>
    </message>
    <message>
        <source>the connection broke</source>
        <translation>de verbinding brak af</translation>
    </message>
    <message>
        <source>the serial line broke</source>
        <translation>de seriële lijn brak af</translation>
    </message>
    <message>
        <source>nothing came for %1 seconds</source>
        <translation>er kwam %1 seconden niets binnen</translation>
    </message>
    <message>
        <source>the other computer ended the link</source>
        <translation>de andere computer beëindigde de verbinding</translation>
    </message>
    <message>
        <source>the game on this board stays</source>
        <translation>het spel op dit bord blijft</translation>
    </message>
    <message>
        <source>a line longer than 80 bytes</source>
        <translation>een regel langer dan 80 bytes</translation>
    </message>
    <message>
        <source>an unknown message</source>
        <translation>een onbekend bericht</translation>
    </message>
    <message>
        <source>a malformed message</source>
        <translation>een misvormd bericht</translation>
    </message>
    <message>
        <source>a flood of lines</source>
        <translation>een stortvloed aan regels</translation>
    </message>
    <message>
        <source>a change without its position check</source>
        <translation>een wijziging zonder standcontrole</translation>
    </message>
    <message>
        <source>a greeting in the middle of the game</source>
        <translation>een begroeting midden in het spel</translation>
    </message>
    <message>
        <source>a game to take over in the middle of the game</source>
        <translation>een over te nemen spel midden in het spel</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>een zet terwijl hij niet aan de beurt was</translation>
    </message>
    <message>
        <source>a move while its offer was open</source>
        <translation>een zet terwijl zijn voorstel nog openstond</translation>
    </message>
    <message>
        <source>a castle this board does not allow</source>
        <translation>een rokade die dit bord niet toestaat</translation>
    </message>
    <message>
        <source>a move of a piece that is not its own</source>
        <translation>een zet met een stuk dat niet van hem is</translation>
    </message>
    <message>
        <source>a move the rules refuse</source>
        <translation>een zet die de regels weigeren</translation>
    </message>
    <message>
        <source>a refused move that this board allows</source>
        <translation>een geweigerde zet die dit bord toestaat</translation>
    </message>
    <message>
        <source>an answer to no offer</source>
        <translation>een antwoord op geen enkel voorstel</translation>
    </message>
    <message>
        <source>Ruitbord rules</source>
        <translation>Ruitbordregels</translation>
    </message>
    <message>
        <source>Standard chess</source>
        <translation>Standaardschaak</translation>
    </message>
    <message>
        <source>White to move: check!</source>
        <translation>Wit aan zet: schaak!</translation>
    </message>
    <message>
        <source>Black to move: check!</source>
        <translation>Zwart aan zet: schaak!</translation>
    </message>
    <message>
        <source>Not allowed: your king would be in check</source>
        <translation>Niet toegestaan: je koning zou schaak staan</translation>
    </message>
    <message>
        <source>The game is over. Choose New to play again.</source>
        <translation>De partij is uit. Kies Nieuw spel om opnieuw te spelen.</translation>
    </message>
    <message>
        <source>Checkmate. White wins.</source>
        <translation>Schaakmat. Wit wint.</translation>
    </message>
    <message>
        <source>Checkmate. Black wins.</source>
        <translation>Schaakmat. Zwart wint.</translation>
    </message>
    <message>
        <source>Stalemate. The game is drawn.</source>
        <translation>Pat. De partij eindigt in remise.</translation>
    </message>
    <message>
        <source>Neither side can mate. The game is drawn.</source>
        <translation>Geen van beide kan nog matzetten. De partij eindigt in remise.</translation>
    </message>
    <message>
        <source>The same position stood on the board three times. The game is drawn.</source>
        <translation>Dezelfde stelling stond drie keer op het bord. De partij eindigt in remise.</translation>
    </message>
    <message>
        <source>Fifty moves without a capture or a pawn move. The game is drawn.</source>
        <translation>Vijftig zetten zonder slagzet of pionzet. De partij eindigt in remise.</translation>
    </message>
    <message>
        <source>Black resigns. White wins.</source>
        <translation>Zwart geeft op. Wit wint.</translation>
    </message>
    <message>
        <source>White resigns. Black wins.</source>
        <translation>Wit geeft op. Zwart wint.</translation>
    </message>
    <message>
        <source>Draw agreed.</source>
        <translation>Remise overeengekomen.</translation>
    </message>
    <message>
        <source>Does White resign?</source>
        <translation>Geeft Wit op?</translation>
    </message>
    <message>
        <source>Does Black resign?</source>
        <translation>Geeft Zwart op?</translation>
    </message>
    <message>
        <source>White offers a draw. Does Black accept?</source>
        <translation>Wit biedt remise aan. Neemt Zwart die aan?</translation>
    </message>
    <message>
        <source>Black offers a draw. Does White accept?</source>
        <translation>Zwart biedt remise aan. Neemt Wit die aan?</translation>
    </message>
    <message>
        <source>The draw offer was declined.</source>
        <translation>Het remiseaanbod is afgewezen.</translation>
    </message>
    <message>
        <source>Your draw offer goes to the other computer with your move.</source>
        <translation>Uw remiseaanbod gaat met uw zet naar de andere computer.</translation>
    </message>
    <message>
        <source>Draw offer withdrawn.</source>
        <translation>Remiseaanbod ingetrokken.</translation>
    </message>
    <message>
        <source>&amp;Withdraw draw offer</source>
        <translation>Remiseaanbod &amp;intrekken</translation>
    </message>
    <message>
        <source>&amp;Wait again</source>
        <translation>&amp;Opnieuw wachten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Play %1 from now on? The game on the board ends and a new one begins.</source>
        <translation>Overstappen op %1? De partij op het bord eindigt en er begint een nieuwe.</translation>
    </message>
    <message>
        <source>This is not a position that can be played: %1</source>
        <translation>Dit is geen stelling die gespeeld kan worden: %1</translation>
    </message>
    <message>
        <source>The PGN file %1 cannot be read: game %2, line %3: %4</source>
        <translation>Het PGN-bestand %1 kan niet worden gelezen: partij %2, regel %3: %4</translation>
    </message>
    <message>
        <source>The PGN file %1 holds no game.</source>
        <translation>Het PGN-bestand %1 bevat geen partij.</translation>
    </message>
    <message>
        <source>The PGN file %1 is too large to open: %2.</source>
        <translation>Het PGN-bestand %1 is te groot om te openen: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not a PGN file: nothing in it reads as a game.</source>
        <translation>Het bestand %1 is geen PGN-bestand: niets erin is te lezen als een partij.</translation>
    </message>
    <message>
        <source>The PGN file %1 has changed since the game was opened, and no longer holds it where it was. Save the game under another name.</source>
        <translation>Het PGN-bestand %1 is veranderd sinds de partij werd geopend en bevat haar niet meer waar ze stond. Bewaar de partij onder een andere naam.</translation>
    </message>
    <message>
        <source>The game in the PGN file %1 has comments, variations or annotations that would be lost if the changed game were written over it. Save the game under another name.</source>
        <translation>De partij in het PGN-bestand %1 heeft commentaar, varianten of tekens die verloren zouden gaan als de veranderde partij eroverheen werd geschreven. Bewaar de partij onder een andere naam.</translation>
    </message>
    <message>
        <source>There is no move to redo.</source>
        <translation>Er is geen zet om opnieuw te doen.</translation>
    </message>
    <message>
        <source>The demo replays the game on the board: open a PGN game first.</source>
        <translation>De demo speelt de partij op het bord na: open eerst een PGN-partij.</translation>
    </message>
    <message>
        <source>Black&apos;s time is up. White wins.</source>
        <translation>De tijd van zwart is om. Wit wint.</translation>
    </message>
    <message>
        <source>White&apos;s time is up. Black wins.</source>
        <translation>De tijd van wit is om. Zwart wint.</translation>
    </message>
    <message>
        <source>Time is up, but the other side cannot mate. The game is drawn.</source>
        <translation>De tijd is om, maar de andere partij kan niet mat zetten. Remise.</translation>
    </message>
    <message>
        <source>%1 is thinking...</source>
        <translation>%1 denkt na...</translation>
    </message>
    <message>
        <source>The engine %1 was stopped: %2. The game and the board stay; you may go on as two players.</source>
        <translation>De schaakengine %1 is gestopt: %2. De partij en het bord blijven; u kunt verder spelen met twee spelers.</translation>
    </message>
    <message>
        <source>White mates in %1</source>
        <translation>Wit geeft mat in %1</translation>
    </message>
    <message>
        <source>Black mates in %1</source>
        <translation>Zwart geeft mat in %1</translation>
    </message>
    <message>
        <source>Mate</source>
        <translation>Mat</translation>
    </message>
    <message>
        <source>Depth %1</source>
        <translation>Diepte %1</translation>
    </message>
    <message>
        <source>No chess engine found: install the stockfish package, or add an engine in Options &gt; Engines.</source>
        <translation>Geen schaakengine gevonden: installeer het pakket stockfish, of voeg een engine toe in Opties &gt; Engines.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tip: %1</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>%1 wordt gestart...</translation>
    </message>
    <message>
        <source>Starting %1... (%2 of %3 s)</source>
        <translation>%1 wordt gestart... (%2 van %3 s)</translation>
    </message>
    <message>
        <source>The engine %1 failed: %2. It was stopped.</source>
        <translation>De engine %1 faalde: %2. Hij is gestopt.</translation>
    </message>
    <message>
        <source>the program could not be started</source>
        <translation>het programma kon niet worden gestart</translation>
    </message>
    <message>
        <source>it ended by itself</source>
        <translation>hij stopte uit zichzelf</translation>
    </message>
    <message>
        <source>it did not answer in time</source>
        <translation>hij antwoordde niet op tijd</translation>
    </message>
    <message>
        <source>Play on as &amp;two players</source>
        <translation>Verder met &amp;twee spelers</translation>
    </message>
    <message>
        <source>&amp;Choose another engine...</source>
        <translation>Een &amp;andere engine kiezen...</translation>
    </message>
    <message>
        <source>Computer plays &amp;both sides</source>
        <translation>Computer speelt &amp;beide kanten</translation>
    </message>
    <message>
        <source>it played an illegal move</source>
        <translation>hij speelde een ongeldige zet</translation>
    </message>
    <message>
        <source>it wrote what is not its protocol</source>
        <translation>hij schreef iets dat niet bij zijn protocol hoort</translation>
    </message>
    <message>
        <source>The chess engines play standard chess only: no analysis in Ruitbord rules.</source>
        <translation>De schaakengines spelen alleen standaardschaak: geen analyse bij de Ruitbordregels.</translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation>kon niet worden gestart</translation>
    </message>
    <message>
        <source>stopped by itself</source>
        <translation>stopte uit zichzelf</translation>
    </message>
    <message>
        <source>did not answer in time</source>
        <translation>antwoordde niet op tijd</translation>
    </message>
    <message>
        <source>played an illegal move</source>
        <translation>speelde een onreglementaire zet</translation>
    </message>
    <message>
        <source>wrote lines that are not its protocol</source>
        <translation>schreef regels die niet bij zijn protocol horen</translation>
    </message>
    <message>
        <source>No move to analyse: the game is over.</source>
        <translation>Geen zet om te analyseren: de partij is uit.</translation>
    </message>
</context>
</TS>
