<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Marrowvale</source>
        <translation>Over Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale Downloadbeheer</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Marrowvale home page</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Website van Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale chat room</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Chatruimte van Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale on social media</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Marrowvale op sociale media</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Ontwikkelaars</translation>
    </message>
    <message>
        <source>Developers:</source>
        <translation>Ontwikkelaars:</translation>
    </message>
    <message>
        <source>The Marrowvale team</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>The Marrowvale team</translation>
    </message>
    <message>
        <source>Special thanks to:</source>
        <translation>Speciale dank aan:</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Vertalers</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licentie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>addlink_ui_tr</name>
    <message>
        <source>Enter Your Link</source>
        <translation>Voer uw link in</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Geavanceerde opties</translation>
    </message>
    <message>
        <source>Download later</source>
        <translation>Later downloaden</translation>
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
        <source>Download Link: </source>
        <translation>Downloadlink: </translation>
    </message>
    <message>
        <source>Change File Name: </source>
        <translation>Bestandsnaam wijzigen: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>Toevoegen aan categorie: </translation>
    </message>
    <message>
        <source>Detect system proxy setting</source>
        <translation>Proxy-instelling van het systeem opsporen</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation>Proxy-gebruikersnaam: </translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation>Proxy-wachtwoord: </translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation>Gebruikersnaam en wachtwoord voor de download</translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation>Download-gebruikersnaam: </translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation>Download-wachtwoord: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Downloadmap: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Downloadmap wijzigen</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Starttijd</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Snelheid beperken</translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation>Aantal verbindingen:</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>Verwijzer: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>Header: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>User-agent: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>Cookies laden: </translation>
    </message>
    <message>
        <source>Video Link: </source>
        <translation>Videolink: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>Audiolink: </translation>
    </message>
    <message>
        <source>Link and its options</source>
        <translation>Link en de opties ervan</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Nieuwe bestandsnaam</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Proxy-adres</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Proxy-poort</translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Proxy-gebruikersnaam</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Proxy-wachtwoord</translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation>Download-gebruikersnaam</translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>Download-wachtwoord</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Starttijd</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Snelheidslimiet</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Eenheid van de snelheidslimiet</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Bestandsnaam&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Grootte&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale Downloadbeheer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Download voltooid!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Link&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Opslaan als&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  Bestand openen  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Downloadmap openen</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   OK   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>Dit bericht niet meer tonen.</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Log File:</source>
        <translation>Logbestand:</translation>
    </message>
    <message>
        <source>Marrowvale Log</source>
        <translation>Marrowvale-logboek</translation>
    </message>
    <message>
        <source>Older lines are not shown.</source>
        <translation>Oudere regels worden niet getoond.</translation>
    </message>
    <message>
        <source>Show older lines</source>
        <translation>Oudere regels tonen</translation>
    </message>
    <message>
        <source>Clear log messages</source>
        <translation>Log wissen</translation>
    </message>
    <message>
        <source>Refresh log messages</source>
        <translation>Log vernieuwen</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Probleem melden</translation>
    </message>
    <message>
        <source>Copy selected to clipboard</source>
        <translation>Selectie kopiëren</translation>
    </message>
    <message>
        <source>close</source>
        <translation>sluiten</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Logberichten</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Size: </source>
        <translation>Grootte: </translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Even geduld...</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Deze link is al eerder toegevoegd! Weet u zeker dat u hem opnieuw wilt toevoegen?&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>Download gestart</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>Download gepland</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>Geselecteerde downloads verzenden naar</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Verzenden naar</translation>
    </message>
    <message>
        <source>Add to </source>
        <translation>Toevoegen aan </translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sorteren op</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>Sommige items zijn niet goed overgebracht!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>Stop eerst de voortgang van de download.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fout!</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>Stop eerst alle downloads!</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>De bewerking is niet gelukt.</translation>
    </message>
    <message>
        <source>Aria2 disconnected!</source>
        <translation>Aria2 is niet meer verbonden!</translation>
    </message>
    <message>
        <source>Aria2 did not respond</source>
        <translation>Aria2 reageerde niet</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>Hervat de volgende categorie: </translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect!be patient!</source>
        <translation>Marrowvale probeert verbinding te maken! Even geduld!</translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation>Aria2 reageerde niet!</translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation>Probeer het opnieuw!</translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>De videozoeker is met deze download bezig!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>even geduld!</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>Stop de volgende categorie: </translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation>Marrowvale probeert verbinding te maken! Even geduld!</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>De bewerking is niet gelukt!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>Stop eerst de volgende categorie: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>Stop eerst de volgende download: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>De bewerking is niet gelukt! Stop eerst de volgende categorie: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>Stop eerst de volgende download: </translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;Wilt u doorgaan?&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Deze bewerking verwijdert de gedownloade bestanden van uw harde schijf&lt;br&gt;DEFINITIEF!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>De bewerking is niet gelukt! De volgende download moet eerst voltooid zijn: </translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>Het verplaatsen is</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>voltooid!</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Gereed...</translation>
    </message>
    <message>
        <source>Aria2 didn&apos;t respond! be patient! Marrowvale tries again in 2 seconds!</source>
        <translation>Aria2 reageerde niet! Even geduld! Marrowvale probeert het over 2 seconden opnieuw!</translation>
    </message>
    <message>
        <source>Marrowvale can not connect to Aria2</source>
        <translation>Marrowvale kan geen verbinding maken met Aria2</translation>
    </message>
    <message>
        <source>Check your network &amp; Restart Marrowvale</source>
        <translation>Controleer uw netwerk en start Marrowvale opnieuw</translation>
    </message>
    <message>
        <source>Restart Marrowvale</source>
        <translation>Marrowvale opnieuw starten</translation>
    </message>
    <message>
        <source>Reconnecting Aria2...</source>
        <translation>Opnieuw verbinden met Aria2...</translation>
    </message>
    <message>
        <source>Marrowvale reconnected aria2 successfully</source>
        <translation>Marrowvale is weer verbonden met aria2</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Wachtrij</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>Naam van de wachtrij:</translation>
    </message>
    <message>
        <source>&lt;/b&gt;&quot; already exists!</source>
        <translation>&lt;/b&gt;&quot; bestaat al!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from </source>
        <translation>&lt;b&gt;&lt;center&gt;Deze bewerking haalt alle downloads van deze wachtrij&lt;br&gt;uit de lijst </translation>
    </message>
    <message>
        <source> list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation> weg!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sorry! De standaardwachtrij kan niet worden verwijderd!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Opties verbergen</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Opties tonen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Link&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Gedownload&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Overdrachtssnelheid&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Geschatte resterende tijd&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Verbindingen&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Status&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale Downloadbeheer</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fout: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Onvoldoende schijfruimte!</translation>
    </message>
    <message>
        <source>Please change the temporary download folder</source>
        <translation>Kies een andere tijdelijke downloadmap</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>Download gestopt</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>Fout - </translation>
    </message>
    <message>
        <source>Marrowvale is shutting down</source>
        <translation>Marrowvale zet uw systeem uit</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>over 20 seconden</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Download voltooid</translation>
    </message>
    <message>
        <source> is not installed!</source>
        <translation> is niet geïnstalleerd!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>ffmpeg is niet geïnstalleerd!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>Niet genoeg vrije ruimte in:</translation>
    </message>
    <message>
        <source>an error occured</source>
        <translation>er is een fout opgetreden</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>fout bij het samenvoegen</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimaliseren naar systeemvak</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>Hoofdvenster tonen</translation>
    </message>
    <message>
        <source>Marrowvale</source>
        <translation>Marrowvale</translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>Wachtrij gestopt!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>Wachtrij voltooid!</translation>
    </message>
    <message>
        <source>Please enter root password:</source>
        <translation>Voer het root-wachtwoord in:</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Wrong Password!
Please try again.</source>
        <translation>Verkeerd wachtwoord!
Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Error... aria2c did not start or does not answer: is aria2 installed?</source>
        <translation>Fout... aria2c is niet gestart of antwoordt niet: is aria2 geïnstalleerd?</translation>
    </message>
    <message>
        <source>Damaged download list</source>
        <translation>Beschadigde downloadlijst</translation>
    </message>
    <message>
        <source>Marrowvale could not read its download list and starts with an empty one. The damaged file is kept as %1.</source>
        <translation>Marrowvale kon de downloadlijst niet lezen en begint met een lege lijst. Het beschadigde bestand is bewaard als %1.</translation>
    </message>
    <message>
        <source>No space left in the temporary download folder %1</source>
        <translation>Geen ruimte meer in de tijdelijke downloadmap %1</translation>
    </message>
    <message>
        <source>The server sent a web page instead of the file</source>
        <translation>De server stuurde een webpagina in plaats van het bestand</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source> downloaded</source>
        <translation> gedownload</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status van het videobestand: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status van het audiobestand: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Niet actief</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Gestart</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status van het samenvoegen: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links</source>
        <translation>Videolinks zoeken</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc...</source>
        <translation>Video of audio downloaden van YouTube, Vimeo enz...</translation>
    </message>
    <message>
        <source>Stop all active downloads</source>
        <translation>Alle actieve downloads stoppen</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>First try date</source>
        <translation>Datum eerste poging</translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation>Datum laatste poging</translation>
    </message>
    <message>
        <source>Download status</source>
        <translation>Downloadstatus</translation>
    </message>
    <message>
        <source>Show system tray icon</source>
        <translation>Systeemvakpictogram tonen</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>Systeemvakpictogram tonen/verbergen</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>Menubalk tonen</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>Zijpaneel tonen</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimaliseren naar systeemvak</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Nieuwe downloadlink toevoegen</translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation>Links uit tekstbestand importeren</translation>
    </message>
    <message>
        <source>Create a Text file and put links in it.line by line!</source>
        <translation>Maak een tekstbestand en zet de links erin, één per regel!</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>Download hervatten</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>Download pauzeren</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Download stoppen</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>Download stoppen/annuleren</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Open download folder</source>
        <translation>Downloadmap openen</translation>
    </message>
    <message>
        <source>Open default download folder</source>
        <translation>Standaard downloadmap openen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Clear download list</source>
        <translation>Downloadlijst leegmaken</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>Alle items uit de downloadlijst verwijderen</translation>
    </message>
    <message>
        <source>Remove selected downloads from list</source>
        <translation>Geselecteerde downloads uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>Remove selected downloads form list</source>
        <translation>Geselecteerde downloads uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>Delete selected download files</source>
        <translation>Geselecteerde gedownloade bestanden wissen</translation>
    </message>
    <message>
        <source>move selected download files to another folder</source>
        <translation>geselecteerde gedownloade bestanden naar een andere map verplaatsen</translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation>Nieuwe wachtrij maken</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>Nieuwe downloadwachtrij maken</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>Deze wachtrij verwijderen</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>Deze wachtrij starten</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>Deze wachtrij stoppen</translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation>Geselecteerde items omhoog</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>Geselecteerde items één rij omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation>Geselecteerde items omlaag</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>Geselecteerde items één rij omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Een probleem melden</translation>
    </message>
    <message>
        <source>Check for newer version</source>
        <translation>Controleren op nieuwere versie</translation>
    </message>
    <message>
        <source>Check for newer release</source>
        <translation>Controleren op nieuwere uitgave</translation>
    </message>
    <message>
        <source>Show log file</source>
        <translation>Logbestand tonen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Bee&amp;ld</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Downloaden</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>Wacht&amp;rij</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Wachtrij</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>&amp;Videozoeker</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Videozoeker</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale Downloadbeheer</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sorteren op</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Opties verbergen</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Starttijd</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>Onderaan de lijst
 eerst downloaden</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Snelheid beperken</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Na de download</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>Systeem wakker houden!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Deze optie voorkomt dat het systeem in de slaapstand gaat. Dit is nodig als uw energiebeheer het systeem automatisch laat sluimeren. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindingen</translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation>Overdrachtssnelheid</translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation>Geschatte resterende tijd</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>start muxing</source>
        <translation>samenvoegen starten</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hoofdmenu</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>Downloadlijst</translation>
    </message>
    <message>
        <source>Queue start time</source>
        <translation>Starttijd van de wachtrij</translation>
    </message>
    <message>
        <source>Queue end time</source>
        <translation>Eindtijd van de wachtrij</translation>
    </message>
    <message>
        <source>Speed limit of the queue</source>
        <translation>Snelheidslimiet van de wachtrij</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Eenheid van de snelheidslimiet</translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation>Snelheidslimiet toepassen</translation>
    </message>
    <message>
        <source>Action after the queue</source>
        <translation>Actie na de wachtrij</translation>
    </message>
    <message>
        <source>Apply the action after the queue</source>
        <translation>Actie na de wachtrij toepassen</translation>
    </message>
    <message>
        <source>No keyring is available: passwords are kept for this session only</source>
        <translation>Geen sleutelbos beschikbaar: wachtwoorden worden alleen voor deze sessie bewaard</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Aria2 disconnected!</source>
        <translation>Aria2 is niet meer verbonden!</translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation>Marrowvale probeert verbinding te maken! Even geduld!</translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation>Aria2 reageerde niet!</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation>Probeer het opnieuw!</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale Downloadbeheer</translation>
    </message>
    <message>
        <source>Download details</source>
        <translation>Downloaddetails</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>Downloadinformatie</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Downloadopties</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Downloadvoortgang</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Resume the download</source>
        <translation>De download hervatten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Pause the download</source>
        <translation>De download pauzeren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>De download stoppen</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Gedownload:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>Overdrachtssnelheid: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Geschatte resterende tijd:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Aantal verbindingen: </translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Snelheid beperken</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Snelheidslimiet</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Eenheid van de snelheidslimiet</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation>Snelheidslimiet toepassen</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Na de download</translation>
    </message>
    <message>
        <source>Action after download</source>
        <translation>Actie na de download</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Apply the action after download</source>
        <translation>Actie na de download toepassen</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>The settings cannot be written: %1</source>
        <translation>De instellingen kunnen niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Volume : </translation>
    </message>
    <message>
        <source>Open f</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Select aria2 path</source>
        <translation>Kies het pad van aria2</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Waarschuwing!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Deze sneltoets is al in gebruik! Kies een andere!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an acceptable number.</source>
        <translation>%1: ‘%2’ is geen geldig getal.</translation>
    </message>
    <message>
        <source>Another program listens on port %1: choose another RPC port number.</source>
        <translation>Een ander programma luistert op poort %1: kies een ander RPC-poortnummer.</translation>
    </message>
    <message>
        <source>Aria2 path: &quot;%1&quot; is not an executable file.</source>
        <translation>Pad van Aria2: ‘%1’ is geen uitvoerbaar bestand.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is missing and cannot be made, or cannot be written.</source>
        <translation>%1: ‘%2’ bestaat niet en kan niet worden gemaakt, of is niet schrijfbaar.</translation>
    </message>
    <message>
        <source>The download folder and the temporary download folder must differ.</source>
        <translation>De downloadmap en de tijdelijke downloadmap moeten verschillen.</translation>
    </message>
    <message>
        <source>Restart Marrowvale!</source>
        <translation>Start Marrowvale opnieuw!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Marrowvale Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Marrowvale&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Start Marrowvale opnieuw!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Sommige wijzigingen werken pas na een herstart van Marrowvale&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Marrowvale could not be added to the programs that run at startup.</source>
        <translation>Marrowvale kon niet worden toegevoegd aan de programma’s die bij het opstarten starten.</translation>
    </message>
    <message>
        <source>Marrowvale could not be removed from the programs that run at startup.</source>
        <translation>Marrowvale kon niet worden verwijderd uit de programma’s die bij het opstarten starten.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: its download started meanwhile.</source>
        <translation>%1 is gebleven waar het was: de download ervan is intussen gestart.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: %2 already holds a file of that name.</source>
        <translation>%1 is gebleven waar het was: %2 bevat al een bestand met die naam.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: it could not be moved to %2.</source>
        <translation>%1 is gebleven waar het was: het kon niet naar %2 worden verplaatst.</translation>
    </message>
    <message>
        <source>The files of the last folder change are still moving.</source>
        <translation>De bestanden van de vorige mapwijziging worden nog verplaatst.</translation>
    </message>
    <message>
        <source>Stop this queue before changing the temporary download folder: %1</source>
        <translation>Stop deze wachtrij voordat u de tijdelijke downloadmap wijzigt: %1</translation>
    </message>
    <message>
        <source>Stop this download before changing the temporary download folder: %1</source>
        <translation>Stop deze download voordat u de tijdelijke downloadmap wijzigt: %1</translation>
    </message>
    <message>
        <source>Folder change</source>
        <translation>Mapwijziging</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Minimize main window to the tray icon</source>
        <translation>Hoofdvenster naar het systeemvak minimaliseren</translation>
    </message>
    <message>
        <source>Remove download items</source>
        <translation>Downloads verwijderen uit de lijst</translation>
    </message>
    <message>
        <source>Delete download items</source>
        <translation>Downloads wissen</translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation>Geselecteerde items omhoog</translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation>Geselecteerde items omlaag</translation>
    </message>
    <message>
        <source>Add new download link</source>
        <translation>Nieuwe downloadlink toevoegen</translation>
    </message>
    <message>
        <source>Add new Video link</source>
        <translation>Nieuwe videolink toevoegen</translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation>Links uit tekstbestand importeren</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>Aantal pogingen: </translation>
    </message>
    <message>
        <source>Wait between retries (seconds): </source>
        <translation>Wachttijd tussen pogingen (seconden): </translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>Time-out (seconden): </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Aantal verbindingen: </translation>
    </message>
    <message>
        <source>RPC port number: </source>
        <translation>RPC-poortnummer: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Grootte: </translation>
    </message>
    <message>
        <source>Maximum number of links to capture</source>
        <translation>Maximaal aantal op te vangen links</translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Downloadmap: </translation>
    </message>
    <message>
        <source>Temporary Download Folder: </source>
        <translation>Tijdelijke downloadmap: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standaardwaarden</translation>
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
        <source>Wait between every downloads in queue</source>
        <translation>Wachttijd tussen downloads in de wachtrij</translation>
    </message>
    <message>
        <source>Aria2 path</source>
        <translation>Pad van Aria2</translation>
    </message>
    <message>
        <source>Change Aria2 path</source>
        <translation>Pad van Aria2 wijzigen</translation>
    </message>
    <message>
        <source>Change the download folder</source>
        <translation>Downloadmap wijzigen</translation>
    </message>
    <message>
        <source>Change the temporary download folder</source>
        <translation>Tijdelijke downloadmap wijzigen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Lettergrootte</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Downloadopties</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set number of tries if download failed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aantal pogingen als een download mislukt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the seconds to wait between retries. Download manager will  retry  downloads  when  the  HTTP  server  returns  a  503 response.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seconden tussen pogingen. De downloadbeheerder probeert opnieuw als de HTTP-server 503 antwoordt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set timeout in seconds. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Time-out in seconden. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Using multiple connections can help speed up your download.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Meerdere verbindingen kunnen de download versnellen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt; Specify a port number for JSON-RPC/XML-RPC server to listen to. Possible Values: 1024 - 65535 Default: 6801 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt; Poort waarop de JSON-RPC/XML-RPC-server luistert. Mogelijke waarden: 1024 - 65535. Standaard: 6801 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wait between every downloads in queue:</source>
        <translation>Wachttijd tussen downloads in de wachtrij:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Format HH:MM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Notatie UU:MM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Change Aria2 default path</source>
        <translation>Standaardpad van Aria2 wijzigen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attention: Wrong path may have caused problem! Do it carefully or don&apos;t change default setting!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Let op: een verkeerd pad kan problemen geven! Wijzig het voorzichtig of laat de standaard staan!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos,... in default download folder</source>
        <translation>Submappen voor muziek, video’s... maken in de downloadmap</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Enable notification sounds</source>
        <translation>Meldingsgeluiden aanzetten</translation>
    </message>
    <message>
        <source>Volume: </source>
        <translation>Volume: </translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>Soort melding: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>Systeemmelding</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>Qt-melding</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>Stijl: </translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>Kleurenschema: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>Pictogrammen: </translation>
    </message>
    <message>
        <source>Toolbar&apos;s icons size: </source>
        <translation>Grootte van werkbalkpictogrammen: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Lettertype: </translation>
    </message>
    <message>
        <source>Start Marrowvale in system tray, If browser is executed.</source>
        <translation>Marrowvale in het systeemvak starten als de browser het opent.</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>Hoofdvenster verbergen bij klikken op sluiten.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This feature may not work in your operating system.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Deze functie werkt mogelijk niet op uw systeem.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable system tray icon.</source>
        <translation>Systeemvakpictogram aanzetten.</translation>
    </message>
    <message>
        <source>Show download complete dialog when download has finished.</source>
        <translation>Venster ‘download voltooid’ tonen na een download.</translation>
    </message>
    <message>
        <source>Show menubar.</source>
        <translation>Menubalk tonen.</translation>
    </message>
    <message>
        <source>Show side panel.</source>
        <translation>Zijpaneel tonen.</translation>
    </message>
    <message>
        <source>Show download&apos;s progress window</source>
        <translation>Voortgangsvenster van downloads tonen</translation>
    </message>
    <message>
        <source>Run Marrowvale at startup</source>
        <translation>Marrowvale bij opstarten starten</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>Systeem wakker houden!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Deze optie houdt het systeem uit de slaapstand. Nodig als uw energiebeheer het systeem vanzelf in de slaapstand zet. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Columns customization</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Show this columns:</source>
        <translation>Deze kolommen tonen:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindingen</translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation>Overdrachtssnelheid</translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation>Geschatte resterende tijd</translation>
    </message>
    <message>
        <source>First try date</source>
        <translation>Datum eerste poging</translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation>Datum laatste poging</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>Opties van de videozoeker</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>Maximaal aantal op te vangen links:&lt;br/&gt;&lt;small&gt;(als de browser meerdere videolinks tegelijk stuurt)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Sneltoets</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>Druk op de nieuwe toetsen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The file is a folder.</source>
        <translation>Het bestand is een map.</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>Het bestand is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The file is larger than 64 MiB, so it was not read.</source>
        <translation>Het bestand is groter dan 64 MiB en is daarom niet gelezen.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Het bestand kon niet worden geopend.</translation>
    </message>
    <message>
        <source>The file holds no links.</source>
        <translation>Het bestand bevat geen links.</translation>
    </message>
    <message>
        <source>None of the links can be downloaded.</source>
        <translation>Geen van de links kan worden gedownload.</translation>
    </message>
    <message>
        <source>not links: %1</source>
        <translation>geen links: %1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>onleesbaar: %1</translation>
    </message>
    <message>
        <source>too long: %1</source>
        <translation>te lang: %1</translation>
    </message>
    <message>
        <source>Skipped lines: %1 (%2).</source>
        <translation>Overgeslagen regels: %1 (%2).</translation>
    </message>
    <message>
        <source>Skipped links: %1 (%2).</source>
        <translation>Overgeslagen links: %1 (%2).</translation>
    </message>
    <message>
        <source>Repeated links unticked: %1.</source>
        <translation>Herhaalde links uitgevinkt: %1.</translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation>Nieuwe wachtrij maken</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale Downloadbeheer</translation>
    </message>
    <message>
        <source>Links and download options</source>
        <translation>Links en downloadopties</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>Downloadopties</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add the ticked links</source>
        <translation>De aangevinkte links toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close without adding</source>
        <translation>Sluiten zonder toe te voegen</translation>
    </message>
    <message>
        <source>Links to add</source>
        <translation>Toe te voegen links</translation>
    </message>
    <message>
        <source>Lines that gave no link</source>
        <translation>Regels zonder link</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Tick every link</source>
        <translation>Elke link aanvinken</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Untick every link</source>
        <translation>Elke link uitvinken</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>Toevoegen aan wachtrij: </translation>
    </message>
    <message>
        <source>Queue that receives the links</source>
        <translation>Wachtrij die de links ontvangt</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Proxy-adres</translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation>Proxy-gebruikersnaam: </translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Proxy-gebruikersnaam</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Proxy-poort</translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation>Proxy-wachtwoord: </translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Proxy-wachtwoord</translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation>Gebruikersnaam en wachtwoord voor de download</translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation>Download-gebruikersnaam: </translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation>Download-gebruikersnaam</translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation>Download-wachtwoord: </translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>Download-wachtwoord</translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Downloadmap: </translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Downloadmap</translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Downloadmap wijzigen</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>De downloadmap kiezen</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Snelheid beperken</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Snelheidslimiet</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Eenheid van de snelheidslimiet</translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation>Aantal verbindingen:</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Aantal verbindingen</translation>
    </message>
</context>
<context>
    <name>update_src_ui_tr</name>
    <message>
        <source>Check for new update</source>
        <translation>Controleren op nieuwe update</translation>
    </message>
    <message>
        <source>A newer Marrowvale release is available</source>
        <translation>Er is een nieuwere versie van Marrowvale beschikbaar</translation>
    </message>
    <message>
        <source>Latest version is installed :)</source>
        <translation>De nieuwste versie is geïnstalleerd :)</translation>
    </message>
    <message>
        <source>You are using beta version</source>
        <translation>U gebruikt een bètaversie</translation>
    </message>
    <message>
        <source>An error occured while checking for updates.</source>
        <translation>Er is een fout opgetreden bij het controleren op updates.</translation>
    </message>
    <message>
        <source>Checking for newer version</source>
        <translation>Controleren op nieuwere versie</translation>
    </message>
    <message>
        <source>The newest is the best , We recommend to update Marrowvale</source>
        <translation>Het nieuwste is het beste, we raden u aan Marrowvale bij te werken</translation>
    </message>
    <message>
        <source>This is Marrowvale Download Manager version %1</source>
        <translation>Dit is Marrowvale Downloadbeheer versie %1</translation>
    </message>
    <message>
        <source>Release page</source>
        <translation>Pagina met versies</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Bezig met controleren...</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status van het videobestand: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status van het audiobestand: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Status van het samenvoegen: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>Video Finder</source>
        <translation>Videozoeker</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>Media-informatie ophalen...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>Duur </translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>Medialijst ophalen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>Kies een formaat</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Geavanceerde opties</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>Videoformaat:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>Audioformaat:</translation>
    </message>
    <message>
        <source>The page offers no format that can be downloaded directly.</source>
        <translation>De pagina biedt geen formaat dat direct kan worden gedownload.</translation>
    </message>
    <message>
        <source>The search was stopped.</source>
        <translation>Het zoeken is gestopt.</translation>
    </message>
    <message>
        <source>The program that reads video pages (yt-dlp) does not work here</source>
        <translation>Het programma dat videopagina&apos;s leest (yt-dlp) werkt hier niet</translation>
    </message>
    <message>
        <source>The server did not answer in time</source>
        <translation>De server antwoordde niet op tijd</translation>
    </message>
    <message>
        <source>No video was found on this page</source>
        <translation>Er is geen video op deze pagina gevonden</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>Het certificaat van de server wordt niet vertrouwd</translation>
    </message>
    <message>
        <source>The server refused the connection</source>
        <translation>De server weigerde de verbinding</translation>
    </message>
    <message>
        <source>The server&apos;s name could not be found</source>
        <translation>De naam van de server is niet gevonden</translation>
    </message>
    <message>
        <source>The server answered %1</source>
        <translation>De server antwoordde %1</translation>
    </message>
    <message>
        <source>The video page could not be read</source>
        <translation>De videopagina kon niet worden gelezen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
</TS>
