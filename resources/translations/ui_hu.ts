<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Marrowvale</source>
        <translation>A Marrowvale névjegye</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale letöltéskezelő</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>%1 verzió</translation>
    </message>
    <message>
        <source>Marrowvale home page</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>A Marrowvale honlapja</translation>
    </message>
    <message>
        <source>Marrowvale chat room</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>A Marrowvale csevegőszobája</translation>
    </message>
    <message>
        <source>Marrowvale on social media</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>A Marrowvale a közösségi médiában</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Fejlesztők</translation>
    </message>
    <message>
        <source>Developers:</source>
        <translation>Fejlesztők:</translation>
    </message>
    <message>
        <source>The Marrowvale team</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>The Marrowvale team</translation>
    </message>
    <message>
        <source>Special thanks to:</source>
        <translation>Külön köszönet:</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Fordítók</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licenc</translation>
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
        <translation>Adja meg a hivatkozást</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Hivatkozás</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>További beállítások</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Speciális beállítások</translation>
    </message>
    <message>
        <source>Download later</source>
        <translation>Letöltés később</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download Link: </source>
        <translation>Letöltési hivatkozás: </translation>
    </message>
    <message>
        <source>Change File Name: </source>
        <translation>Fájlnév módosítása: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>Hozzáadás a kategóriához: </translation>
    </message>
    <message>
        <source>Detect system proxy setting</source>
        <translation>A rendszer proxybeállításának felismerése</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation>Proxy felhasználónév: </translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation>Proxy jelszó: </translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation>Letöltési felhasználónév és jelszó</translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation>Letöltési felhasználónév: </translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation>Letöltési jelszó: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Letöltési mappa: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Letöltési mappa módosítása</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Kezdési idő</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Befejezési idő</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Sebességkorlát</translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation>Kapcsolatok száma:</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>Hivatkozó: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>Fejléc: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>Felhasználói ügynök: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>Sütik betöltése: </translation>
    </message>
    <message>
        <source>Video Link: </source>
        <translation>Videó hivatkozása: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>Hang hivatkozása: </translation>
    </message>
    <message>
        <source>Link and its options</source>
        <translation>A hivatkozás és beállításai</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Új fájlnév</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Proxy címe</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Proxy portja</translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Proxy felhasználóneve</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Proxy jelszava</translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation>Letöltési felhasználónév</translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>Letöltési jelszó</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Kezdési idő</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Befejezési idő</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Sebességkorlát</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>A sebességkorlát mértékegysége</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Fájlnév&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Méret&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale letöltéskezelő</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;A letöltés befejeződött!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Hivatkozás&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Mentés másként&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  Fájl megnyitása  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Letöltési mappa megnyitása</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   OK   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>Ne jelenjen meg többé ez az üzenet.</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Hivatkozás</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Mentés másként</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Log File:</source>
        <translation>Naplófájl:</translation>
    </message>
    <message>
        <source>Marrowvale Log</source>
        <translation>Marrowvale napló</translation>
    </message>
    <message>
        <source>Older lines are not shown.</source>
        <translation>A régebbi sorok nem látszanak.</translation>
    </message>
    <message>
        <source>Show older lines</source>
        <translation>Régebbi sorok megjelenítése</translation>
    </message>
    <message>
        <source>Clear log messages</source>
        <translation>Napló törlése</translation>
    </message>
    <message>
        <source>Refresh log messages</source>
        <translation>Napló frissítése</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Hiba bejelentése</translation>
    </message>
    <message>
        <source>Copy selected to clipboard</source>
        <translation>Kijelölés másolása</translation>
    </message>
    <message>
        <source>close</source>
        <translation>bezárás</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Naplóüzenetek</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Size: </source>
        <translation>Méret: </translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Kérem, várjon...</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Ezt a hivatkozást már hozzáadta korábban! Biztosan újra hozzá akarja adni?&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>A letöltés elindult</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>A letöltés ütemezve</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>A kijelölt letöltések küldése ide</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Küldés ide</translation>
    </message>
    <message>
        <source>Add to </source>
        <translation>Hozzáadás ehhez: </translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Rendezés</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>Néhány elemet nem sikerült áthelyezni!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>Előbb állítsa le a letöltést.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Hiba!</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>Előbb állítson le minden letöltést!</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>A művelet nem sikerült.</translation>
    </message>
    <message>
        <source>Aria2 disconnected!</source>
        <translation>Az Aria2 kapcsolata megszakadt!</translation>
    </message>
    <message>
        <source>Aria2 did not respond</source>
        <translation>Az Aria2 nem válaszolt</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Próbálja újra</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>Folytassa a következő kategóriát: </translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect!be patient!</source>
        <translation>A Marrowvale csatlakozni próbál! Legyen türelemmel!</translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation>Az Aria2 nem válaszolt!</translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation>Próbálja újra!</translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>A videókereső éppen letölti!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>Legyen türelemmel!</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>Állítsa le a következő kategóriát: </translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation>A Marrowvale csatlakozni próbál! Legyen türelemmel!</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Próbálja újra.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Nem található</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>A művelet nem sikerült!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>Előbb állítsa le a következő kategóriát: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>Előbb állítsa le a következő letöltést: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>A művelet nem sikerült! Előbb állítsa le a következő kategóriát: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>Előbb állítsa le a következő letöltést: </translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;Folytatja?&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Ez a művelet a letöltött fájlokat a merevlemezről&lt;br&gt;VÉGLEGESEN törli!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>A művelet nem sikerült! Előbb be kell fejeződnie a következő letöltésnek: </translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>Az áthelyezés</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>befejeződött!</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Kész...</translation>
    </message>
    <message>
        <source>Aria2 didn&apos;t respond! be patient! Marrowvale tries again in 2 seconds!</source>
        <translation>Az Aria2 nem válaszolt! Legyen türelemmel! A Marrowvale 2 másodperc múlva újra próbálkozik!</translation>
    </message>
    <message>
        <source>Marrowvale can not connect to Aria2</source>
        <translation>A Marrowvale nem tud csatlakozni az Aria2-höz</translation>
    </message>
    <message>
        <source>Check your network &amp; Restart Marrowvale</source>
        <translation>Ellenőrizze a hálózatot, és indítsa újra a Marrowvale-t</translation>
    </message>
    <message>
        <source>Restart Marrowvale</source>
        <translation>A Marrowvale újraindítása</translation>
    </message>
    <message>
        <source>Reconnecting Aria2...</source>
        <translation>Újracsatlakozás az Aria2-höz...</translation>
    </message>
    <message>
        <source>Marrowvale reconnected aria2 successfully</source>
        <translation>A Marrowvale sikeresen újracsatlakozott az aria2-höz</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Várólista</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>Adja meg a várólista nevét:</translation>
    </message>
    <message>
        <source>&lt;/b&gt;&quot; already exists!</source>
        <translation>&lt;/b&gt;&quot; már létezik!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from </source>
        <translation>&lt;b&gt;&lt;center&gt;Ez a művelet a várólista összes letöltési elemét eltávolítja&lt;br&gt;a(z) </translation>
    </message>
    <message>
        <source> list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation> listáról!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sajnos az alapértelmezett várólista nem távolítható el!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Beállítások elrejtése</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Beállítások megjelenítése</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Hivatkozás&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Letöltve&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Átviteli sebesség&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Becsült hátralévő idő&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Kapcsolatok&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Állapot&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale letöltéskezelő</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Hiba: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Nincs elég lemezterület!</translation>
    </message>
    <message>
        <source>Please change the temporary download folder</source>
        <translation>Változtassa meg az ideiglenes letöltési mappát</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>A letöltés leállt</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>Hiba - </translation>
    </message>
    <message>
        <source>Marrowvale is shutting down</source>
        <translation>A Marrowvale leállítja</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>a rendszert 20 másodperc múlva</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>A letöltés befejeződött</translation>
    </message>
    <message>
        <source> is not installed!</source>
        <translation> nincs telepítve!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>Az ffmpeg nincs telepítve!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>Nincs elég szabad hely itt:</translation>
    </message>
    <message>
        <source>an error occured</source>
        <translation>hiba történt</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>hiba az egyesítéskor</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Kicsinyítés a rendszertálcára</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>Főablak megjelenítése</translation>
    </message>
    <message>
        <source>Marrowvale</source>
        <translation>Marrowvale</translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>A várólista leállt!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>A várólista befejeződött!</translation>
    </message>
    <message>
        <source>Please enter root password:</source>
        <translation>Adja meg a root jelszavát:</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Wrong Password!
Please try again.</source>
        <translation>Hibás jelszó!
Próbálja újra.</translation>
    </message>
    <message>
        <source>Error... aria2c did not start or does not answer: is aria2 installed?</source>
        <translation>Hiba... az aria2c nem indult el, vagy nem válaszol: telepítve van az aria2?</translation>
    </message>
    <message>
        <source>Damaged download list</source>
        <translation>Sérült letöltési lista</translation>
    </message>
    <message>
        <source>Marrowvale could not read its download list and starts with an empty one. The damaged file is kept as %1.</source>
        <translation>A Marrowvale nem tudta beolvasni a letöltési listáját, ezért üres listával indul. A sérült fájl megmaradt ezen a néven: %1.</translation>
    </message>
    <message>
        <source>No space left in the temporary download folder %1</source>
        <translation>Nincs több szabad hely az ideiglenes letöltési mappában: %1</translation>
    </message>
    <message>
        <source>The server sent a web page instead of the file</source>
        <translation>A kiszolgáló a fájl helyett egy weboldalt küldött</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source> downloaded</source>
        <translation> letöltve</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;A videofájl állapota: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;A hangfájl állapota: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Nem aktív</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Elindult</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Állapot: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Az egyesítés állapota: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links</source>
        <translation>Videóhivatkozások keresése</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc...</source>
        <translation>Videó vagy hang letöltése a YouTube-ról, a Vimeóról stb...</translation>
    </message>
    <message>
        <source>Stop all active downloads</source>
        <translation>Minden aktív letöltés leállítása</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Fájlméret</translation>
    </message>
    <message>
        <source>First try date</source>
        <translation>Első próbálkozás ideje</translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation>Utolsó próbálkozás ideje</translation>
    </message>
    <message>
        <source>Download status</source>
        <translation>Letöltés állapota</translation>
    </message>
    <message>
        <source>Show system tray icon</source>
        <translation>Tálcaikon megjelenítése</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>Tálcaikon megjelenítése/elrejtése</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>Menüsor megjelenítése</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>Oldalpanel megjelenítése</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Kicsinyítés a rendszertálcára</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Új letöltési hivatkozás hozzáadása</translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation>Hivatkozások importálása szövegfájlból</translation>
    </message>
    <message>
        <source>Create a Text file and put links in it.line by line!</source>
        <translation>Hozzon létre egy szövegfájlt, és írja bele a hivatkozásokat, soronként egyet!</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>Letöltés folytatása</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>Letöltés szüneteltetése</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Letöltés leállítása</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>Letöltés leállítása/megszakítása</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Tulajdonságok</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Folyamat</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message>
        <source>Open download folder</source>
        <translation>Letöltési mappa megnyitása</translation>
    </message>
    <message>
        <source>Open default download folder</source>
        <translation>Alapértelmezett letöltési mappa megnyitása</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Clear download list</source>
        <translation>Letöltési lista kiürítése</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>A letöltési lista összes elemének törlése</translation>
    </message>
    <message>
        <source>Remove selected downloads from list</source>
        <translation>A kijelölt letöltések eltávolítása a listáról</translation>
    </message>
    <message>
        <source>Remove selected downloads form list</source>
        <translation>A kijelölt letöltések eltávolítása a listáról</translation>
    </message>
    <message>
        <source>Delete selected download files</source>
        <translation>A kijelölt letöltött fájlok törlése</translation>
    </message>
    <message>
        <source>move selected download files to another folder</source>
        <translation>a kijelölt letöltött fájlok áthelyezése másik mappába</translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation>Új várólista létrehozása</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>Új letöltési várólista létrehozása</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>A várólista eltávolítása</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>A várólista indítása</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>A várólista leállítása</translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation>Kijelölt elemek feljebb</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>A kijelölt elemek mozgatása egy sorral feljebb</translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation>Kijelölt elemek lejjebb</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>A kijelölt elemek mozgatása egy sorral lejjebb</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Hiba bejelentése</translation>
    </message>
    <message>
        <source>Check for newer version</source>
        <translation>Újabb verzió keresése</translation>
    </message>
    <message>
        <source>Check for newer release</source>
        <translation>Újabb kiadás keresése</translation>
    </message>
    <message>
        <source>Show log file</source>
        <translation>Naplófájl megjelenítése</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Letöltés</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>&amp;Várólista</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Várólista</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>V&amp;ideókereső</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Videókereső</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale letöltéskezelő</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Eszköztár</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Rendezés</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Beállítások elrejtése</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Kezdési idő</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Befejezési idő</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>Először a lista
 alját töltse le</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Sebességkorlát</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Letöltés után</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>A rendszer ébren tartása!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ez a beállítás megakadályozza, hogy a rendszer alvó állapotba kerüljön. Erre akkor van szükség, ha az energiakezelő magától felfüggeszti a rendszert. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Letöltve</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Százalék</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Kapcsolatok</translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation>Átviteli sebesség</translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation>Becsült hátralévő idő</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Hivatkozás</translation>
    </message>
    <message>
        <source>start muxing</source>
        <translation>egyesítés indítása</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Főmenü</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategóriák</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>Letöltési lista</translation>
    </message>
    <message>
        <source>Queue start time</source>
        <translation>A várólista kezdési ideje</translation>
    </message>
    <message>
        <source>Queue end time</source>
        <translation>A várólista befejezési ideje</translation>
    </message>
    <message>
        <source>Speed limit of the queue</source>
        <translation>A várólista sebességkorlátja</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>A sebességkorlát mértékegysége</translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation>A sebességkorlát alkalmazása</translation>
    </message>
    <message>
        <source>Action after the queue</source>
        <translation>Teendő a várólista után</translation>
    </message>
    <message>
        <source>Apply the action after the queue</source>
        <translation>A várólista utáni teendő alkalmazása</translation>
    </message>
    <message>
        <source>No keyring is available: passwords are kept for this session only</source>
        <translation>Nem érhető el kulcstartó: a jelszavak csak ebben a munkamenetben maradnak meg</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Aria2 disconnected!</source>
        <translation>Az Aria2 kapcsolata megszakadt!</translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation>A Marrowvale csatlakozni próbál! Legyen türelemmel!</translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation>Az Aria2 nem válaszolt!</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Próbálja újra.</translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation>Próbálja újra!</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale letöltéskezelő</translation>
    </message>
    <message>
        <source>Download details</source>
        <translation>A letöltés részletei</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>Letöltési adatok</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Letöltési beállítások</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>A letöltés folyamata</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Resume the download</source>
        <translation>A letöltés folytatása</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Pause the download</source>
        <translation>A letöltés szüneteltetése</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>A letöltés leállítása</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Hivatkozás:</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Állapot: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Letöltve:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>Átviteli sebesség: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Becsült hátralévő idő:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Kapcsolatok száma: </translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Sebességkorlát</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Sebességkorlát</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>A sebességkorlát mértékegysége</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation>A sebességkorlát alkalmazása</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Letöltés után</translation>
    </message>
    <message>
        <source>Action after download</source>
        <translation>Teendő a letöltés után</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Apply the action after download</source>
        <translation>A letöltés utáni teendő alkalmazása</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>The settings cannot be written: %1</source>
        <translation>A beállítások nem írhatók: %1</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Hangerő : </translation>
    </message>
    <message>
        <source>Open f</source>
        <translation>Mappa megnyitása</translation>
    </message>
    <message>
        <source>Select aria2 path</source>
        <translation>Válassza ki az aria2 útvonalát</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Figyelem!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Ez a billentyűparancs már foglalt! Válasszon másikat!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an acceptable number.</source>
        <translation>%1: a(z) „%2” nem elfogadható szám.</translation>
    </message>
    <message>
        <source>Another program listens on port %1: choose another RPC port number.</source>
        <translation>Egy másik program figyel a(z) %1 porton: válasszon másik RPC-portszámot.</translation>
    </message>
    <message>
        <source>Aria2 path: &quot;%1&quot; is not an executable file.</source>
        <translation>Aria2 útvonala: a(z) „%1” nem futtatható fájl.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is missing and cannot be made, or cannot be written.</source>
        <translation>%1: a(z) „%2” nem létezik és nem hozható létre, vagy nem írható.</translation>
    </message>
    <message>
        <source>The download folder and the temporary download folder must differ.</source>
        <translation>A letöltési mappának és az ideiglenes letöltési mappának különböznie kell.</translation>
    </message>
    <message>
        <source>Restart Marrowvale!</source>
        <translation>Indítsa újra a Marrowvale-t!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Marrowvale Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Marrowvale&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Kérjük, indítsa újra a Marrowvale-t!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Néhány változás csak a Marrowvale újraindítása után lép életbe&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Marrowvale could not be added to the programs that run at startup.</source>
        <translation>A Marrowvale nem adható hozzá az indításkor futó programokhoz.</translation>
    </message>
    <message>
        <source>Marrowvale could not be removed from the programs that run at startup.</source>
        <translation>A Marrowvale nem távolítható el az indításkor futó programok közül.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: its download started meanwhile.</source>
        <translation>%1 a helyén maradt: a letöltése közben elindult.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: %2 already holds a file of that name.</source>
        <translation>%1 a helyén maradt: %2 már tartalmaz egy ilyen nevű fájlt.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: it could not be moved to %2.</source>
        <translation>%1 a helyén maradt: nem sikerült áthelyezni ide: %2.</translation>
    </message>
    <message>
        <source>The files of the last folder change are still moving.</source>
        <translation>Az előző mappaváltás fájljainak áthelyezése még tart.</translation>
    </message>
    <message>
        <source>Stop this queue before changing the temporary download folder: %1</source>
        <translation>Állítsa le ezt a sort, mielőtt megváltoztatja az ideiglenes letöltési mappát: %1</translation>
    </message>
    <message>
        <source>Stop this download before changing the temporary download folder: %1</source>
        <translation>Állítsa le ezt a letöltést, mielőtt megváltoztatja az ideiglenes letöltési mappát: %1</translation>
    </message>
    <message>
        <source>Folder change</source>
        <translation>Mappaváltás</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Minimize main window to the tray icon</source>
        <translation>A főablak kicsinyítése a tálcaikonba</translation>
    </message>
    <message>
        <source>Remove download items</source>
        <translation>Letöltések eltávolítása</translation>
    </message>
    <message>
        <source>Delete download items</source>
        <translation>Letöltések törlése</translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation>Kijelöltek mozgatása felfelé</translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation>Kijelöltek mozgatása lefelé</translation>
    </message>
    <message>
        <source>Add new download link</source>
        <translation>Új letöltési hivatkozás</translation>
    </message>
    <message>
        <source>Add new Video link</source>
        <translation>Új videóhivatkozás</translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation>Hivatkozások importálása szövegfájlból</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>Próbálkozások száma: </translation>
    </message>
    <message>
        <source>Wait between retries (seconds): </source>
        <translation>Várakozás a próbálkozások között (mp): </translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>Időkorlát (mp): </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Kapcsolatok száma: </translation>
    </message>
    <message>
        <source>RPC port number: </source>
        <translation>RPC-port száma: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Méret: </translation>
    </message>
    <message>
        <source>Maximum number of links to capture</source>
        <translation>Elkapható hivatkozások legnagyobb száma</translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Letöltési mappa: </translation>
    </message>
    <message>
        <source>Temporary Download Folder: </source>
        <translation>Ideiglenes letöltési mappa: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Alapértékek</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wait between every downloads in queue</source>
        <translation>Várakozás a sor letöltései között</translation>
    </message>
    <message>
        <source>Aria2 path</source>
        <translation>Aria2 útvonala</translation>
    </message>
    <message>
        <source>Change Aria2 path</source>
        <translation>Aria2 útvonalának módosítása</translation>
    </message>
    <message>
        <source>Change the download folder</source>
        <translation>A letöltési mappa módosítása</translation>
    </message>
    <message>
        <source>Change the temporary download folder</source>
        <translation>Az ideiglenes letöltési mappa módosítása</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hangerő</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Betűtípus</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Betűméret</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Billentyűparancsok</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Letöltési beállítások</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set number of tries if download failed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hányszor próbálkozzon, ha a letöltés sikertelen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the seconds to wait between retries. Download manager will  retry  downloads  when  the  HTTP  server  returns  a  503 response.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Várakozás másodpercben a próbálkozások között. A letöltéskezelő újrapróbálkozik, ha a HTTP-kiszolgáló 503-as választ ad.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set timeout in seconds. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Időkorlát másodpercben. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Using multiple connections can help speed up your download.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Több kapcsolat gyorsíthatja a letöltést.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt; Specify a port number for JSON-RPC/XML-RPC server to listen to. Possible Values: 1024 - 65535 Default: 6801 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt; A JSON-RPC/XML-RPC-kiszolgáló figyelő portja. Lehetséges értékek: 1024 - 65535. Alapérték: 6801 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wait between every downloads in queue:</source>
        <translation>Várakozás a sor letöltései között:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Format HH:MM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Formátum: ÓÓ:PP&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Change Aria2 default path</source>
        <translation>Az Aria2 alapútvonalának módosítása</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attention: Wrong path may have caused problem! Do it carefully or don&apos;t change default setting!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Figyelem: a hibás útvonal gondot okozhat! Óvatosan módosítsa, vagy hagyja az alapértéket!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos,... in default download folder</source>
        <translation>Almappák (zene, videó...) létrehozása az alapértelmezett letöltési mappában</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Értesítések</translation>
    </message>
    <message>
        <source>Enable notification sounds</source>
        <translation>Értesítési hangok bekapcsolása</translation>
    </message>
    <message>
        <source>Volume: </source>
        <translation>Hangerő: </translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>Értesítés típusa: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>Rendszerértesítés</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>Qt-értesítés</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>Stílus: </translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Nyelv:</translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>Színséma: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>Ikonok: </translation>
    </message>
    <message>
        <source>Toolbar&apos;s icons size: </source>
        <translation>Eszköztár ikonmérete: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Betűtípus: </translation>
    </message>
    <message>
        <source>Start Marrowvale in system tray, If browser is executed.</source>
        <translation>A Marrowvale a tálcán induljon, ha a böngésző indítja.</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>A főablak elrejtése a bezárás gombra.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This feature may not work in your operating system.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lehet, hogy ez a funkció nem működik az Ön rendszerén.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable system tray icon.</source>
        <translation>Tálcaikon bekapcsolása.</translation>
    </message>
    <message>
        <source>Show download complete dialog when download has finished.</source>
        <translation>A kész letöltés ablakának megjelenítése.</translation>
    </message>
    <message>
        <source>Show menubar.</source>
        <translation>Menüsor megjelenítése.</translation>
    </message>
    <message>
        <source>Show side panel.</source>
        <translation>Oldalpanel megjelenítése.</translation>
    </message>
    <message>
        <source>Show download&apos;s progress window</source>
        <translation>A letöltés folyamatablakának megjelenítése</translation>
    </message>
    <message>
        <source>Run Marrowvale at startup</source>
        <translation>A Marrowvale indítása bejelentkezéskor</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>A rendszer ébren tartása!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ez a beállítás megakadályozza az alvó állapotot. Akkor kell, ha az energiakezelő magától felfüggeszti a rendszert. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Columns customization</source>
        <translation>Oszlopok</translation>
    </message>
    <message>
        <source>Show this columns:</source>
        <translation>Ezek az oszlopok látszanak:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Letöltve</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Százalék</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Kapcsolatok</translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation>Átviteli sebesség</translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation>Becsült hátralévő idő</translation>
    </message>
    <message>
        <source>First try date</source>
        <translation>Első próbálkozás dátuma</translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation>Utolsó próbálkozás dátuma</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>Videókereső beállításai</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>Elkapható hivatkozások legnagyobb száma:&lt;br/&gt;&lt;small&gt;(ha a böngésző egyszerre több videóhivatkozást küld)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Billentyűparancs</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>Nyomja le az új billentyűket</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The file is a folder.</source>
        <translation>A fájl egy mappa.</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>A fájl nem szabályos fájl.</translation>
    </message>
    <message>
        <source>The file is larger than 64 MiB, so it was not read.</source>
        <translation>A fájl nagyobb 64 MiB-nál, ezért nem lett beolvasva.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>A fájlt nem sikerült megnyitni.</translation>
    </message>
    <message>
        <source>The file holds no links.</source>
        <translation>A fájl nem tartalmaz hivatkozást.</translation>
    </message>
    <message>
        <source>None of the links can be downloaded.</source>
        <translation>Egyik hivatkozás sem tölthető le.</translation>
    </message>
    <message>
        <source>not links: %1</source>
        <translation>nem hivatkozás: %1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>olvashatatlan: %1</translation>
    </message>
    <message>
        <source>too long: %1</source>
        <translation>túl hosszú: %1</translation>
    </message>
    <message>
        <source>Skipped lines: %1 (%2).</source>
        <translation>Kihagyott sorok: %1 (%2).</translation>
    </message>
    <message>
        <source>Skipped links: %1 (%2).</source>
        <translation>Kihagyott hivatkozások: %1 (%2).</translation>
    </message>
    <message>
        <source>Repeated links unticked: %1.</source>
        <translation>Ismétlődő hivatkozások jelölése törölve: %1.</translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation>Új várólista létrehozása</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale letöltéskezelő</translation>
    </message>
    <message>
        <source>Links and download options</source>
        <translation>Hivatkozások és letöltési beállítások</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Hivatkozások</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>Letöltési beállítások</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add the ticked links</source>
        <translation>A bejelölt hivatkozások hozzáadása</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Close without adding</source>
        <translation>Bezárás hozzáadás nélkül</translation>
    </message>
    <message>
        <source>Links to add</source>
        <translation>Hozzáadandó hivatkozások</translation>
    </message>
    <message>
        <source>Lines that gave no link</source>
        <translation>Sorok, amelyekből nem lett hivatkozás</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Tick every link</source>
        <translation>Minden hivatkozás bejelölése</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Kijelölés megszüntetése</translation>
    </message>
    <message>
        <source>Untick every link</source>
        <translation>Minden hivatkozás jelölésének törlése</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>Hozzáadás a várólistához: </translation>
    </message>
    <message>
        <source>Queue that receives the links</source>
        <translation>A hivatkozásokat fogadó várólista</translation>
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
        <translation>Proxy címe</translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation>Proxy felhasználónév: </translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Proxy felhasználóneve</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Proxy portja</translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation>Proxy jelszó: </translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Proxy jelszava</translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation>Letöltési felhasználónév és jelszó</translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation>Letöltési felhasználónév: </translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation>Letöltési felhasználónév</translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation>Letöltési jelszó: </translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>Letöltési jelszó</translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Letöltési mappa: </translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Letöltési mappa</translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Letöltési mappa módosítása</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>A letöltési mappa kiválasztása</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Sebességkorlát</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Sebességkorlát</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>A sebességkorlát mértékegysége</translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation>Kapcsolatok száma:</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Kapcsolatok száma</translation>
    </message>
</context>
<context>
    <name>update_src_ui_tr</name>
    <message>
        <source>Check for new update</source>
        <translation>Új frissítés keresése</translation>
    </message>
    <message>
        <source>A newer Marrowvale release is available</source>
        <translation>Elérhető a Marrowvale újabb kiadása</translation>
    </message>
    <message>
        <source>Latest version is installed :)</source>
        <translation>A legújabb verzió van telepítve :)</translation>
    </message>
    <message>
        <source>You are using beta version</source>
        <translation>Béta verziót használ</translation>
    </message>
    <message>
        <source>An error occured while checking for updates.</source>
        <translation>Hiba történt a frissítések keresése közben.</translation>
    </message>
    <message>
        <source>Checking for newer version</source>
        <translation>Újabb verzió keresése</translation>
    </message>
    <message>
        <source>The newest is the best , We recommend to update Marrowvale</source>
        <translation>A legújabb a legjobb, javasoljuk a Marrowvale frissítését</translation>
    </message>
    <message>
        <source>This is Marrowvale Download Manager version %1</source>
        <translation>Ez a Marrowvale letöltéskezelő %1 verziója</translation>
    </message>
    <message>
        <source>Release page</source>
        <translation>Kiadások oldala</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Keresés...</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;A videofájl állapota: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;A hangfájl állapota: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Az egyesítés állapota: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>Video Finder</source>
        <translation>Videókereső</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>Médiaadatok lekérése...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>Időtartam </translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>Médialista lekérése</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>Válasszon formátumot</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Speciális beállítások</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>Videóformátum:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>Hangformátum:</translation>
    </message>
    <message>
        <source>The page offers no format that can be downloaded directly.</source>
        <translation>Az oldal nem kínál közvetlenül letölthető formátumot.</translation>
    </message>
    <message>
        <source>The search was stopped.</source>
        <translation>A keresés leállt.</translation>
    </message>
    <message>
        <source>The program that reads video pages (yt-dlp) does not work here</source>
        <translation>A videóoldalakat olvasó program (yt-dlp) itt nem működik</translation>
    </message>
    <message>
        <source>The server did not answer in time</source>
        <translation>A kiszolgáló nem válaszolt időben</translation>
    </message>
    <message>
        <source>No video was found on this page</source>
        <translation>Ezen az oldalon nem található videó</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>A kiszolgáló tanúsítványa nem megbízható</translation>
    </message>
    <message>
        <source>The server refused the connection</source>
        <translation>A kiszolgáló elutasította a kapcsolatot</translation>
    </message>
    <message>
        <source>The server&apos;s name could not be found</source>
        <translation>A kiszolgáló neve nem található</translation>
    </message>
    <message>
        <source>The server answered %1</source>
        <translation>A kiszolgáló válasza: %1</translation>
    </message>
    <message>
        <source>The video page could not be read</source>
        <translation>A videóoldal nem olvasható</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Részletek</translation>
    </message>
</context>
</TS>
