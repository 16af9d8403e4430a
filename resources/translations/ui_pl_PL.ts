<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Marrowvale</source>
        <translation>O programie Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Menedżer pobierania Marrowvale</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Marrowvale home page</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Strona domowa Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale chat room</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Czat Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale on social media</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Marrowvale w mediach społecznościowych</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Programiści</translation>
    </message>
    <message>
        <source>Developers:</source>
        <translation>Programiści:</translation>
    </message>
    <message>
        <source>The Marrowvale team</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>The Marrowvale team</translation>
    </message>
    <message>
        <source>Special thanks to:</source>
        <translation>Specjalne podziękowania dla:</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Tłumacze</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencja</translation>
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
        <translation>Wpisz link</translation>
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
        <translation>Więcej opcji</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opcje zaawansowane</translation>
    </message>
    <message>
        <source>Download later</source>
        <translation>Pobierz później</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download Link: </source>
        <translation>Link do pobrania: </translation>
    </message>
    <message>
        <source>Change File Name: </source>
        <translation>Zmień nazwę pliku: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>Dodaj do kategorii: </translation>
    </message>
    <message>
        <source>Detect system proxy setting</source>
        <translation>Wykryj ustawienia proxy systemu</translation>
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
        <translation>Nazwa użytkownika proxy: </translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation>Hasło proxy: </translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation>Nazwa użytkownika i hasło pobierania</translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation>Nazwa użytkownika pobierania: </translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation>Hasło pobierania: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Folder pobierania: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Zmień folder pobierania</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Godzina rozpoczęcia</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Godzina zakończenia</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Ogranicz prędkość</translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation>Liczba połączeń:</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>Strona odsyłająca: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>Nagłówek: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>User agent: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>Wczytaj pliki cookie: </translation>
    </message>
    <message>
        <source>Video Link: </source>
        <translation>Link do wideo: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>Link do dźwięku: </translation>
    </message>
    <message>
        <source>Link and its options</source>
        <translation>Link i jego opcje</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Nowa nazwa pliku</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Adres proxy</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Port proxy</translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Nazwa użytkownika proxy</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Hasło proxy</translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation>Nazwa użytkownika pobierania</translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>Hasło pobierania</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Godzina rozpoczęcia</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Godzina zakończenia</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limit prędkości</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Jednostka limitu prędkości</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Nazwa pliku&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Rozmiar&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Menedżer pobierania Marrowvale</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pobieranie zakończone!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Link&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Zapisano jako&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  Otwórz plik  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Otwórz folder pobierania</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   OK   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>Nie pokazuj więcej tego komunikatu.</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisano jako</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Log File:</source>
        <translation>Plik dziennika:</translation>
    </message>
    <message>
        <source>Marrowvale Log</source>
        <translation>Dziennik Marrowvale</translation>
    </message>
    <message>
        <source>Older lines are not shown.</source>
        <translation>Starsze wiersze nie są wyświetlane.</translation>
    </message>
    <message>
        <source>Show older lines</source>
        <translation>Pokaż starsze wiersze</translation>
    </message>
    <message>
        <source>Clear log messages</source>
        <translation>Wyczyść dziennik</translation>
    </message>
    <message>
        <source>Refresh log messages</source>
        <translation>Odśwież dziennik</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>Copy selected to clipboard</source>
        <translation>Kopiuj zaznaczenie</translation>
    </message>
    <message>
        <source>close</source>
        <translation>zamknij</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Komunikaty dziennika</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Size: </source>
        <translation>Rozmiar: </translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Proszę czekać...</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Ten link został już wcześniej dodany! Czy na pewno chcesz dodać go ponownie?&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>Pobieranie się rozpoczyna</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>Pobieranie zaplanowane</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>Wyślij zaznaczone pobierania do</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Wyślij do</translation>
    </message>
    <message>
        <source>Add to </source>
        <translation>Dodaj do </translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortuj według</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>Niektórych pozycji nie udało się przenieść!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>Najpierw zatrzymaj pobieranie.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Błąd!</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>Najpierw zatrzymaj wszystkie pobierania!</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>Operacja nie powiodła się.</translation>
    </message>
    <message>
        <source>Aria2 disconnected!</source>
        <translation>Utracono połączenie z Aria2!</translation>
    </message>
    <message>
        <source>Aria2 did not respond</source>
        <translation>Aria2 nie odpowiada</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>Wznów następującą kategorię: </translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect!be patient!</source>
        <translation>Marrowvale próbuje się połączyć! Cierpliwości!</translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation>Aria2 nie odpowiada!</translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation>Spróbuj ponownie!</translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>Wyszukiwarka wideo właśnie pobiera!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>cierpliwości!</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>Zatrzymaj następującą kategorię: </translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation>Marrowvale próbuje się połączyć! Cierpliwości!</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>Operacja nie powiodła się!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>Najpierw zatrzymaj następującą kategorię: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>Najpierw zatrzymaj następujące pobieranie: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>Operacja nie powiodła się! Najpierw zatrzymaj następującą kategorię: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>Najpierw zatrzymaj następujące pobieranie: </translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;Czy chcesz kontynuować?&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Ta operacja usunie pobrane pliki z dysku&lt;br&gt;NA ZAWSZE!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>Operacja nie powiodła się! Najpierw musi się zakończyć następujące pobieranie: </translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>Przenoszenie</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>zakończone!</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Gotowe...</translation>
    </message>
    <message>
        <source>Aria2 didn&apos;t respond! be patient! Marrowvale tries again in 2 seconds!</source>
        <translation>Aria2 nie odpowiada! Cierpliwości! Marrowvale spróbuje ponownie za 2 sekundy!</translation>
    </message>
    <message>
        <source>Marrowvale can not connect to Aria2</source>
        <translation>Marrowvale nie może połączyć się z Aria2</translation>
    </message>
    <message>
        <source>Check your network &amp; Restart Marrowvale</source>
        <translation>Sprawdź sieć i uruchom ponownie Marrowvale</translation>
    </message>
    <message>
        <source>Restart Marrowvale</source>
        <translation>Uruchom ponownie Marrowvale</translation>
    </message>
    <message>
        <source>Reconnecting Aria2...</source>
        <translation>Ponowne łączenie z Aria2...</translation>
    </message>
    <message>
        <source>Marrowvale reconnected aria2 successfully</source>
        <translation>Marrowvale ponownie połączył się z aria2</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Kolejka</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>Podaj nazwę kolejki:</translation>
    </message>
    <message>
        <source>&lt;/b&gt;&quot; already exists!</source>
        <translation>&lt;/b&gt;&quot; już istnieje!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from </source>
        <translation>&lt;b&gt;&lt;center&gt;Ta operacja usunie wszystkie pozycje tej kolejki&lt;br&gt;z listy </translation>
    </message>
    <message>
        <source> list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation> również!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Niestety! Nie można usunąć domyślnej kolejki!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Ukryj opcje</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Pokaż opcje</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Link&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Pobrano&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Szybkość transferu&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Szacowany pozostały czas&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Połączenia&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Stan&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Menedżer pobierania Marrowvale</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Błąd: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Za mało miejsca na dysku!</translation>
    </message>
    <message>
        <source>Please change the temporary download folder</source>
        <translation>Zmień tymczasowy folder pobierania</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>Pobieranie zatrzymane</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>Błąd - </translation>
    </message>
    <message>
        <source>Marrowvale is shutting down</source>
        <translation>Marrowvale wyłączy</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>system za 20 sekund</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Pobieranie zakończone</translation>
    </message>
    <message>
        <source> is not installed!</source>
        <translation> nie jest zainstalowany!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>ffmpeg nie jest zainstalowany!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>Za mało wolnego miejsca w:</translation>
    </message>
    <message>
        <source>an error occured</source>
        <translation>wystąpił błąd</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>błąd multipleksowania</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimalizuj do zasobnika systemowego</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>Pokaż okno główne</translation>
    </message>
    <message>
        <source>Marrowvale</source>
        <translation>Marrowvale</translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>Kolejka zatrzymana!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>Kolejka zakończona!</translation>
    </message>
    <message>
        <source>Please enter root password:</source>
        <translation>Podaj hasło użytkownika root:</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Wrong Password!
Please try again.</source>
        <translation>Błędne hasło!
Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Error... aria2c did not start or does not answer: is aria2 installed?</source>
        <translation>Błąd... aria2c nie uruchomił się lub nie odpowiada: czy aria2 jest zainstalowane?</translation>
    </message>
    <message>
        <source>Damaged download list</source>
        <translation>Uszkodzona lista pobierania</translation>
    </message>
    <message>
        <source>Marrowvale could not read its download list and starts with an empty one. The damaged file is kept as %1.</source>
        <translation>Marrowvale nie mógł odczytać listy pobierania i zaczyna z pustą listą. Uszkodzony plik zachowano jako %1.</translation>
    </message>
    <message>
        <source>No space left in the temporary download folder %1</source>
        <translation>Brak wolnego miejsca w tymczasowym folderze pobierania %1</translation>
    </message>
    <message>
        <source>The server sent a web page instead of the file</source>
        <translation>Serwer wysłał stronę internetową zamiast pliku</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source> downloaded</source>
        <translation> pobrano</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan pliku wideo: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan pliku audio: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Nieaktywne</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktywne</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Rozpoczęte</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończone</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan multipleksowania: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links</source>
        <translation>Znajdź linki do wideo</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc...</source>
        <translation>Pobierz wideo lub dźwięk z Youtube, Vimeo itp...</translation>
    </message>
    <message>
        <source>Stop all active downloads</source>
        <translation>Zatrzymaj wszystkie aktywne pobierania</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>First try date</source>
        <translation>Data pierwszej próby</translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation>Data ostatniej próby</translation>
    </message>
    <message>
        <source>Download status</source>
        <translation>Stan pobierania</translation>
    </message>
    <message>
        <source>Show system tray icon</source>
        <translation>Pokaż ikonę w zasobniku systemowym</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>Pokaż/ukryj ikonę w zasobniku systemowym</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>Pokaż pasek menu</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>Pokaż panel boczny</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimalizuj do zasobnika systemowego</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Dodaj nowy link do pobrania</translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation>Importuj linki z pliku tekstowego</translation>
    </message>
    <message>
        <source>Create a Text file and put links in it.line by line!</source>
        <translation>Utwórz plik tekstowy i wpisz do niego linki, po jednym w wierszu!</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>Wznów pobieranie</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>Wstrzymaj pobieranie</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Zatrzymaj pobieranie</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>Zatrzymaj/anuluj pobieranie</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Open download folder</source>
        <translation>Otwórz folder pobierania</translation>
    </message>
    <message>
        <source>Open default download folder</source>
        <translation>Otwórz domyślny folder pobierania</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Clear download list</source>
        <translation>Wyczyść listę pobierania</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>Usuń wszystkie pozycje z listy pobierania</translation>
    </message>
    <message>
        <source>Remove selected downloads from list</source>
        <translation>Usuń zaznaczone pobierania z listy</translation>
    </message>
    <message>
        <source>Remove selected downloads form list</source>
        <translation>Usuń zaznaczone pobierania z listy</translation>
    </message>
    <message>
        <source>Delete selected download files</source>
        <translation>Usuń pliki zaznaczonych pobierań</translation>
    </message>
    <message>
        <source>move selected download files to another folder</source>
        <translation>Przenieś pliki zaznaczonych pobierań do innego folderu</translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation>Utwórz nową kolejkę</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>Utwórz nową kolejkę pobierania</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>Usuń tę kolejkę</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>Uruchom tę kolejkę</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>Zatrzymaj tę kolejkę</translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation>Przesuń zaznaczone w górę</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>Przesuń zaznaczone pozycje o jeden wiersz w górę</translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation>Przesuń zaznaczone w dół</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>Przesuń zaznaczone pozycje o jeden wiersz w dół</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>Check for newer version</source>
        <translation>Sprawdź, czy jest nowa wersja</translation>
    </message>
    <message>
        <source>Check for newer release</source>
        <translation>Sprawdź, czy jest nowsze wydanie</translation>
    </message>
    <message>
        <source>Show log file</source>
        <translation>Pokaż plik dziennika</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>P&amp;obieranie</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>&amp;Kolejka</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Kolejka</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>Wy&amp;szukiwarka wideo</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Wyszukiwarka wideo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Menedżer pobierania Marrowvale</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortuj według</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Ukryj opcje</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Godzina rozpoczęcia</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Godzina zakończenia</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>Najpierw pobieraj
 z dołu listy</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Ogranicz prędkość</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Po pobraniu</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Wyłącz komputer</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>Nie usypiaj systemu!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ta opcja nie pozwala systemowi przejść w stan uśpienia. Jest potrzebna, jeśli menedżer zasilania usypia system automatycznie. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrano</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Połączenia</translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation>Szybkość transferu</translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation>Szacowany pozostały czas</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>start muxing</source>
        <translation>Rozpocznij multipleksowanie</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu główne</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>Lista pobierania</translation>
    </message>
    <message>
        <source>Queue start time</source>
        <translation>Godzina rozpoczęcia kolejki</translation>
    </message>
    <message>
        <source>Queue end time</source>
        <translation>Godzina zakończenia kolejki</translation>
    </message>
    <message>
        <source>Speed limit of the queue</source>
        <translation>Limit prędkości kolejki</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Jednostka limitu prędkości</translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation>Zastosuj limit prędkości</translation>
    </message>
    <message>
        <source>Action after the queue</source>
        <translation>Działanie po zakończeniu kolejki</translation>
    </message>
    <message>
        <source>Apply the action after the queue</source>
        <translation>Zastosuj działanie po zakończeniu kolejki</translation>
    </message>
    <message>
        <source>No keyring is available: passwords are kept for this session only</source>
        <translation>Brak dostępnego pęku kluczy: hasła są przechowywane tylko w tej sesji</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Aria2 disconnected!</source>
        <translation>Utracono połączenie z Aria2!</translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation>Marrowvale próbuje się połączyć! Cierpliwości!</translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation>Aria2 nie odpowiada!</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation>Spróbuj ponownie!</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Menedżer pobierania Marrowvale</translation>
    </message>
    <message>
        <source>Download details</source>
        <translation>Szczegóły pobierania</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>Informacje o pobieraniu</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Opcje pobierania</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Postęp pobierania</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Resume the download</source>
        <translation>Wznów pobieranie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Pause the download</source>
        <translation>Wstrzymaj pobieranie</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>Zatrzymaj pobieranie</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Stan: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Pobrano:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>Szybkość transferu: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Szacowany pozostały czas:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Liczba połączeń: </translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Ogranicz prędkość</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limit prędkości</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Jednostka limitu prędkości</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation>Zastosuj limit prędkości</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Po pobraniu</translation>
    </message>
    <message>
        <source>Action after download</source>
        <translation>Działanie po pobraniu</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Wyłącz komputer</translation>
    </message>
    <message>
        <source>Apply the action after download</source>
        <translation>Zastosuj działanie po pobraniu</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>The settings cannot be written: %1</source>
        <translation>Nie można zapisać ustawień: %1</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Głośność : </translation>
    </message>
    <message>
        <source>Open f</source>
        <translation>Otwórz katalog</translation>
    </message>
    <message>
        <source>Select aria2 path</source>
        <translation>Wybierz ścieżkę aria2</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Uwaga!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Ten skrót jest już używany! Wybierz inny!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an acceptable number.</source>
        <translation>%1: „%2” nie jest dopuszczalną liczbą.</translation>
    </message>
    <message>
        <source>Another program listens on port %1: choose another RPC port number.</source>
        <translation>Inny program nasłuchuje na porcie %1: wybierz inny numer portu RPC.</translation>
    </message>
    <message>
        <source>Aria2 path: &quot;%1&quot; is not an executable file.</source>
        <translation>Ścieżka Aria2: „%1” nie jest plikiem wykonywalnym.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is missing and cannot be made, or cannot be written.</source>
        <translation>%1: „%2” nie istnieje i nie można go utworzyć albo nie można w nim zapisywać.</translation>
    </message>
    <message>
        <source>The download folder and the temporary download folder must differ.</source>
        <translation>Katalog pobierania i tymczasowy katalog pobierania muszą się różnić.</translation>
    </message>
    <message>
        <source>Restart Marrowvale!</source>
        <translation>Uruchom ponownie Marrowvale!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Marrowvale Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Marrowvale&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Uruchom ponownie Marrowvale!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Niektóre zmiany zadziałają po ponownym uruchomieniu Marrowvale&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Marrowvale could not be added to the programs that run at startup.</source>
        <translation>Nie udało się dodać Marrowvale do programów uruchamianych przy starcie.</translation>
    </message>
    <message>
        <source>Marrowvale could not be removed from the programs that run at startup.</source>
        <translation>Nie udało się usunąć Marrowvale z programów uruchamianych przy starcie.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: its download started meanwhile.</source>
        <translation>%1 pozostał na miejscu: jego pobieranie rozpoczęło się w międzyczasie.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: %2 already holds a file of that name.</source>
        <translation>%1 pozostał na miejscu: %2 zawiera już plik o tej nazwie.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: it could not be moved to %2.</source>
        <translation>%1 pozostał na miejscu: nie udało się go przenieść do %2.</translation>
    </message>
    <message>
        <source>The files of the last folder change are still moving.</source>
        <translation>Pliki z ostatniej zmiany folderu są nadal przenoszone.</translation>
    </message>
    <message>
        <source>Stop this queue before changing the temporary download folder: %1</source>
        <translation>Zatrzymaj tę kolejkę przed zmianą tymczasowego folderu pobierania: %1</translation>
    </message>
    <message>
        <source>Stop this download before changing the temporary download folder: %1</source>
        <translation>Zatrzymaj to pobieranie przed zmianą tymczasowego folderu pobierania: %1</translation>
    </message>
    <message>
        <source>Folder change</source>
        <translation>Zmiana katalogu</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Minimize main window to the tray icon</source>
        <translation>Zminimalizuj okno główne do zasobnika</translation>
    </message>
    <message>
        <source>Remove download items</source>
        <translation>Usuń pozycje pobierania</translation>
    </message>
    <message>
        <source>Delete download items</source>
        <translation>Skasuj pozycje pobierania</translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation>Przesuń zaznaczone w górę</translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation>Przesuń zaznaczone w dół</translation>
    </message>
    <message>
        <source>Add new download link</source>
        <translation>Dodaj nowy link do pobrania</translation>
    </message>
    <message>
        <source>Add new Video link</source>
        <translation>Dodaj nowy link do wideo</translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation>Importuj linki z pliku tekstowego</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>Liczba prób: </translation>
    </message>
    <message>
        <source>Wait between retries (seconds): </source>
        <translation>Odstęp między próbami (sekundy): </translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>Limit czasu (sekundy): </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Liczba połączeń: </translation>
    </message>
    <message>
        <source>RPC port number: </source>
        <translation>Numer portu RPC: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Rozmiar: </translation>
    </message>
    <message>
        <source>Maximum number of links to capture</source>
        <translation>Największa liczba przechwytywanych linków</translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Katalog pobierania: </translation>
    </message>
    <message>
        <source>Temporary Download Folder: </source>
        <translation>Tymczasowy katalog pobierania: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wait between every downloads in queue</source>
        <translation>Odstęp między pobraniami w kolejce</translation>
    </message>
    <message>
        <source>Aria2 path</source>
        <translation>Ścieżka Aria2</translation>
    </message>
    <message>
        <source>Change Aria2 path</source>
        <translation>Zmień ścieżkę Aria2</translation>
    </message>
    <message>
        <source>Change the download folder</source>
        <translation>Zmień katalog pobierania</translation>
    </message>
    <message>
        <source>Change the temporary download folder</source>
        <translation>Zmień tymczasowy katalog pobierania</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Opcje pobierania</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set number of tries if download failed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Liczba prób, gdy pobieranie się nie powiedzie.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the seconds to wait between retries. Download manager will  retry  downloads  when  the  HTTP  server  returns  a  503 response.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sekundy między próbami. Menedżer ponawia pobieranie, gdy serwer HTTP odpowie kodem 503.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set timeout in seconds. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Limit czasu w sekundach. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Using multiple connections can help speed up your download.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Kilka połączeń może przyspieszyć pobieranie.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt; Specify a port number for JSON-RPC/XML-RPC server to listen to. Possible Values: 1024 - 65535 Default: 6801 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt; Port, na którym nasłuchuje serwer JSON-RPC/XML-RPC. Możliwe wartości: 1024 - 65535. Domyślnie: 6801 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wait between every downloads in queue:</source>
        <translation>Odstęp między pobraniami w kolejce:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Format HH:MM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Format GG:MM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Change Aria2 default path</source>
        <translation>Zmień domyślną ścieżkę Aria2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attention: Wrong path may have caused problem! Do it carefully or don&apos;t change default setting!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Uwaga: błędna ścieżka może powodować problemy! Zmieniaj ostrożnie albo zostaw ustawienie domyślne!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos,... in default download folder</source>
        <translation>Twórz podkatalogi na muzykę, wideo... w domyślnym katalogu pobierania</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Enable notification sounds</source>
        <translation>Włącz dźwięki powiadomień</translation>
    </message>
    <message>
        <source>Volume: </source>
        <translation>Głośność: </translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>Rodzaj powiadomień: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>Powiadomienie systemowe</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>Powiadomienie Qt</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>Styl: </translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>Schemat kolorów: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>Ikony: </translation>
    </message>
    <message>
        <source>Toolbar&apos;s icons size: </source>
        <translation>Rozmiar ikon paska narzędzi: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Czcionka: </translation>
    </message>
    <message>
        <source>Start Marrowvale in system tray, If browser is executed.</source>
        <translation>Uruchamiaj Marrowvale w zasobniku, gdy uruchomi go przeglądarka.</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>Ukryj okno główne po kliknięciu zamknięcia.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This feature may not work in your operating system.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ta funkcja może nie działać w twoim systemie.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable system tray icon.</source>
        <translation>Włącz ikonę w zasobniku.</translation>
    </message>
    <message>
        <source>Show download complete dialog when download has finished.</source>
        <translation>Pokaż okno ukończenia po zakończeniu pobierania.</translation>
    </message>
    <message>
        <source>Show menubar.</source>
        <translation>Pokaż pasek menu.</translation>
    </message>
    <message>
        <source>Show side panel.</source>
        <translation>Pokaż panel boczny.</translation>
    </message>
    <message>
        <source>Show download&apos;s progress window</source>
        <translation>Pokaż okno postępu pobierania</translation>
    </message>
    <message>
        <source>Run Marrowvale at startup</source>
        <translation>Uruchamiaj Marrowvale przy starcie</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>Nie usypiaj systemu!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ta opcja nie pozwala systemowi zasnąć. Potrzebna, gdy zarządzanie energią samo usypia system. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Columns customization</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Show this columns:</source>
        <translation>Pokaż te kolumny:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrano</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Połączenia</translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>First try date</source>
        <translation>Data pierwszej próby</translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation>Data ostatniej próby</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>Opcje wyszukiwarki wideo</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>Największa liczba przechwytywanych linków:&lt;br/&gt;&lt;small&gt;(gdy przeglądarka wyśle naraz kilka linków do wideo)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Czynność</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>Naciśnij nowe klawisze</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The file is a folder.</source>
        <translation>Ten plik jest folderem.</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>Ten plik nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>The file is larger than 64 MiB, so it was not read.</source>
        <translation>Plik jest większy niż 64 MiB, więc go nie wczytano.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Nie udało się otworzyć pliku.</translation>
    </message>
    <message>
        <source>The file holds no links.</source>
        <translation>Plik nie zawiera żadnych linków.</translation>
    </message>
    <message>
        <source>None of the links can be downloaded.</source>
        <translation>Żadnego z linków nie da się pobrać.</translation>
    </message>
    <message>
        <source>not links: %1</source>
        <translation>niebędące linkami: %1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>nieczytelne: %1</translation>
    </message>
    <message>
        <source>too long: %1</source>
        <translation>zbyt długie: %1</translation>
    </message>
    <message>
        <source>Skipped lines: %1 (%2).</source>
        <translation>Pominięte wiersze: %1 (%2).</translation>
    </message>
    <message>
        <source>Skipped links: %1 (%2).</source>
        <translation>Pominięte linki: %1 (%2).</translation>
    </message>
    <message>
        <source>Repeated links unticked: %1.</source>
        <translation>Odznaczone powtórzone linki: %1.</translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation>Utwórz nową kolejkę</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Menedżer pobierania Marrowvale</translation>
    </message>
    <message>
        <source>Links and download options</source>
        <translation>Linki i opcje pobierania</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Linki</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>Opcje pobierania</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add the ticked links</source>
        <translation>Dodaj zaznaczone linki</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close without adding</source>
        <translation>Zamknij bez dodawania</translation>
    </message>
    <message>
        <source>Links to add</source>
        <translation>Linki do dodania</translation>
    </message>
    <message>
        <source>Lines that gave no link</source>
        <translation>Wiersze, z których nie uzyskano linku</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Tick every link</source>
        <translation>Zaznacz każdy link</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Untick every link</source>
        <translation>Odznacz każdy link</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>Dodaj do kolejki: </translation>
    </message>
    <message>
        <source>Queue that receives the links</source>
        <translation>Kolejka, do której trafią linki</translation>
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
        <translation>Adres proxy</translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation>Nazwa użytkownika proxy: </translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Nazwa użytkownika proxy</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Port proxy</translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation>Hasło proxy: </translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Hasło proxy</translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation>Nazwa użytkownika i hasło pobierania</translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation>Nazwa użytkownika pobierania: </translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation>Nazwa użytkownika pobierania</translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation>Hasło pobierania: </translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>Hasło pobierania</translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Folder pobierania: </translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Folder pobierania</translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Zmień folder pobierania</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Wybierz folder pobierania</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Ogranicz prędkość</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limit prędkości</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Jednostka limitu prędkości</translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation>Liczba połączeń:</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Liczba połączeń</translation>
    </message>
</context>
<context>
    <name>update_src_ui_tr</name>
    <message>
        <source>Check for new update</source>
        <translation>Sprawdź dostępność aktualizacji</translation>
    </message>
    <message>
        <source>A newer Marrowvale release is available</source>
        <translation>Dostępna jest nowsza wersja Marrowvale</translation>
    </message>
    <message>
        <source>Latest version is installed :)</source>
        <translation>Zainstalowana jest najnowsza wersja :)</translation>
    </message>
    <message>
        <source>You are using beta version</source>
        <translation>Używasz wersji beta</translation>
    </message>
    <message>
        <source>An error occured while checking for updates.</source>
        <translation>Podczas sprawdzania aktualizacji wystąpił błąd.</translation>
    </message>
    <message>
        <source>Checking for newer version</source>
        <translation>Sprawdzanie nowszej wersji</translation>
    </message>
    <message>
        <source>The newest is the best , We recommend to update Marrowvale</source>
        <translation>Najnowsze jest najlepsze, zalecamy aktualizację Marrowvale</translation>
    </message>
    <message>
        <source>This is Marrowvale Download Manager version %1</source>
        <translation>To jest Menedżer pobierania Marrowvale w wersji %1</translation>
    </message>
    <message>
        <source>Release page</source>
        <translation>Strona wydań</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Sprawdzanie...</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan pliku wideo: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan pliku audio: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Stan multipleksowania: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>Video Finder</source>
        <translation>Wyszukiwarka wideo</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>Pobieranie informacji o multimediach...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>Czas trwania </translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>Pobierz listę multimediów</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>Wybierz format</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opcje zaawansowane</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>Format wideo:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>Format audio:</translation>
    </message>
    <message>
        <source>The page offers no format that can be downloaded directly.</source>
        <translation>Strona nie oferuje żadnego formatu, który można pobrać bezpośrednio.</translation>
    </message>
    <message>
        <source>The search was stopped.</source>
        <translation>Wyszukiwanie zostało zatrzymane.</translation>
    </message>
    <message>
        <source>The program that reads video pages (yt-dlp) does not work here</source>
        <translation>Program odczytujący strony z filmami (yt-dlp) tu nie działa</translation>
    </message>
    <message>
        <source>The server did not answer in time</source>
        <translation>Serwer nie odpowiedział na czas</translation>
    </message>
    <message>
        <source>No video was found on this page</source>
        <translation>Na tej stronie nie znaleziono filmu</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>Certyfikat serwera nie jest zaufany</translation>
    </message>
    <message>
        <source>The server refused the connection</source>
        <translation>Serwer odrzucił połączenie</translation>
    </message>
    <message>
        <source>The server&apos;s name could not be found</source>
        <translation>Nie znaleziono nazwy serwera</translation>
    </message>
    <message>
        <source>The server answered %1</source>
        <translation>Serwer odpowiedział %1</translation>
    </message>
    <message>
        <source>The video page could not be read</source>
        <translation>Nie udało się odczytać strony z filmem</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
</context>
</TS>
