<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Marrowvale</source>
        <translation>À propos de Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Gestionnaire de téléchargements Marrowvale</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Marrowvale home page</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Site web de Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale chat room</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Salon de discussion de Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale on social media</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Marrowvale sur les réseaux sociaux</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Développeurs</translation>
    </message>
    <message>
        <source>Developers:</source>
        <translation>Développeurs :</translation>
    </message>
    <message>
        <source>The Marrowvale team</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>The Marrowvale team</translation>
    </message>
    <message>
        <source>Special thanks to:</source>
        <translation>Remerciements particuliers à :</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Traducteurs</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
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
        <translation>Saisissez votre lien</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Download later</source>
        <translation>Télécharger plus tard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download Link: </source>
        <translation>Lien de téléchargement&#xa0;: </translation>
    </message>
    <message>
        <source>Change File Name: </source>
        <translation>Changer le nom du fichier&#xa0;: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>Ajouter à la catégorie&#xa0;: </translation>
    </message>
    <message>
        <source>Detect system proxy setting</source>
        <translation>Détecter le proxy du système</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP&#xa0;: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation>Nom d&apos;utilisateur du proxy&#xa0;: </translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation>Mot de passe du proxy&#xa0;: </translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation>Nom d&apos;utilisateur et mot de passe du téléchargement</translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation>Nom d&apos;utilisateur du téléchargement&#xa0;: </translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation>Mot de passe du téléchargement&#xa0;: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Dossier de téléchargement&#xa0;: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Changer le dossier de téléchargement</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Limiter la vitesse</translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation>Nombre de connexions&#xa0;:</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>Référent&#xa0;: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>En-tête&#xa0;: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>Agent utilisateur&#xa0;: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>Charger les cookies&#xa0;: </translation>
    </message>
    <message>
        <source>Video Link: </source>
        <translation>Lien vidéo&#xa0;: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>Lien audio&#xa0;: </translation>
    </message>
    <message>
        <source>Link and its options</source>
        <translation>Le lien et ses options</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Nouveau nom de fichier</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Adresse du proxy</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Port du proxy</translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Nom d&apos;utilisateur du proxy</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Mot de passe du proxy</translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation>Nom d&apos;utilisateur du téléchargement</translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>Mot de passe du téléchargement</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite de vitesse</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Unité de la limite de vitesse</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Nom du fichier&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Taille&lt;/b&gt;&#xa0;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Gestionnaire de téléchargements Marrowvale</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Téléchargement terminé&#xa0;!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Lien&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Enregistré sous&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  Ouvrir le fichier  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Ouvrir le dossier de téléchargement</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   OK   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>Ne plus afficher ce message.</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistré sous</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Log File:</source>
        <translation>Fichier journal :</translation>
    </message>
    <message>
        <source>Marrowvale Log</source>
        <translation>Journal de Marrowvale</translation>
    </message>
    <message>
        <source>Older lines are not shown.</source>
        <translation>Les lignes plus anciennes ne sont pas affichées.</translation>
    </message>
    <message>
        <source>Show older lines</source>
        <translation>Afficher les lignes plus anciennes</translation>
    </message>
    <message>
        <source>Clear log messages</source>
        <translation>Effacer le journal</translation>
    </message>
    <message>
        <source>Refresh log messages</source>
        <translation>Actualiser le journal</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Copy selected to clipboard</source>
        <translation>Copier la sélection</translation>
    </message>
    <message>
        <source>close</source>
        <translation>fermer</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Messages du journal</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Size: </source>
        <translation>Taille&#xa0;: </translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Ce lien a déjà été ajouté&#xa0;! Voulez-vous vraiment l&apos;ajouter à nouveau&#xa0;?&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>Le téléchargement commence</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>Téléchargement planifié</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>Envoyer les téléchargements sélectionnés vers</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Envoyer vers</translation>
    </message>
    <message>
        <source>Add to </source>
        <translation>Ajouter à </translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>Certains éléments n&apos;ont pas pu être transférés&#xa0;!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>Veuillez d&apos;abord arrêter le téléchargement.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>Arrêtez d&apos;abord tous les téléchargements&#xa0;!</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>L&apos;opération a échoué.</translation>
    </message>
    <message>
        <source>Aria2 disconnected!</source>
        <translation>Aria2 est déconnecté&#xa0;!</translation>
    </message>
    <message>
        <source>Aria2 did not respond</source>
        <translation>Aria2 n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>Veuillez reprendre la catégorie suivante&#xa0;: </translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect!be patient!</source>
        <translation>Marrowvale tente de se connecter&#xa0;! Patientez&#xa0;!</translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation>Aria2 n&apos;a pas répondu&#xa0;!</translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation>Réessayez&#xa0;!</translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>La recherche de vidéos a un téléchargement en cours&#xa0;!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>patientez&#xa0;!</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>Veuillez arrêter la catégorie suivante&#xa0;: </translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation>Marrowvale tente de se connecter&#xa0;! Patientez&#xa0;!</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>L&apos;opération a échoué&#xa0;!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>Veuillez d&apos;abord arrêter la catégorie suivante&#xa0;: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>Arrêtez d&apos;abord le téléchargement suivant&#xa0;: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>L&apos;opération a échoué&#xa0;! Veuillez d&apos;abord arrêter la catégorie suivante&#xa0;: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>Veuillez d&apos;abord arrêter le téléchargement suivant&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;Voulez-vous continuer&#xa0;?&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Cette opération supprimera les fichiers téléchargés de votre disque&lt;br&gt;DÉFINITIVEMENT&#xa0;!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>L&apos;opération a échoué&#xa0;! Le téléchargement suivant doit d&apos;abord se terminer&#xa0;: </translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>Le déplacement est</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>terminé&#xa0;!</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Prêt...</translation>
    </message>
    <message>
        <source>Aria2 didn&apos;t respond! be patient! Marrowvale tries again in 2 seconds!</source>
        <translation>Aria2 n&apos;a pas répondu&#xa0;! Patientez&#xa0;! Marrowvale réessaie dans 2 secondes&#xa0;!</translation>
    </message>
    <message>
        <source>Marrowvale can not connect to Aria2</source>
        <translation>Marrowvale ne peut pas se connecter à Aria2</translation>
    </message>
    <message>
        <source>Check your network &amp; Restart Marrowvale</source>
        <translation>Vérifiez votre réseau et redémarrez Marrowvale</translation>
    </message>
    <message>
        <source>Restart Marrowvale</source>
        <translation>Redémarrer Marrowvale</translation>
    </message>
    <message>
        <source>Reconnecting Aria2...</source>
        <translation>Reconnexion à Aria2...</translation>
    </message>
    <message>
        <source>Marrowvale reconnected aria2 successfully</source>
        <translation>Marrowvale s&apos;est reconnecté à aria2</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>Nom de la file d&apos;attente&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;/b&gt;&quot; already exists!</source>
        <translation>&lt;/b&gt;&quot; existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from </source>
        <translation>&lt;b&gt;&lt;center&gt;Cette opération retirera tous les éléments de cette file d&apos;attente&lt;br&gt;de la liste </translation>
    </message>
    <message>
        <source> list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation> !&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Désolé&#xa0;! Impossible de supprimer la file d&apos;attente par défaut&#xa0;!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Masquer les options</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Afficher les options</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Lien&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Téléchargé&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Débit&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Temps restant estimé&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Connexions&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;État&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Gestionnaire de téléchargements Marrowvale</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erreur&#xa0;: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Espace disque insuffisant&#xa0;!</translation>
    </message>
    <message>
        <source>Please change the temporary download folder</source>
        <translation>Veuillez changer le dossier de téléchargement temporaire</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>Téléchargement arrêté</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>Erreur - </translation>
    </message>
    <message>
        <source>Marrowvale is shutting down</source>
        <translation>Marrowvale va éteindre</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>votre système dans 20 secondes</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source> is not installed!</source>
        <translation> n&apos;est pas installé&#xa0;!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>ffmpeg n&apos;est pas installé&#xa0;!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>Pas assez d&apos;espace libre dans&#xa0;:</translation>
    </message>
    <message>
        <source>an error occured</source>
        <translation>une erreur est survenue</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>erreur de multiplexage</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>Afficher la fenêtre principale</translation>
    </message>
    <message>
        <source>Marrowvale</source>
        <translation>Marrowvale</translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>File d&apos;attente arrêtée&#xa0;!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>File d&apos;attente terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Please enter root password:</source>
        <translation>Saisissez le mot de passe root&#xa0;:</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Wrong Password!
Please try again.</source>
        <translation>Mot de passe incorrect&#xa0;!
Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Error... aria2c did not start or does not answer: is aria2 installed?</source>
        <translation>Erreur... aria2c n&apos;a pas démarré ou ne répond pas : aria2 est-il installé ?</translation>
    </message>
    <message>
        <source>Damaged download list</source>
        <translation>Liste des téléchargements endommagée</translation>
    </message>
    <message>
        <source>Marrowvale could not read its download list and starts with an empty one. The damaged file is kept as %1.</source>
        <translation>Marrowvale n&apos;a pas pu lire sa liste de téléchargements et démarre avec une liste vide. Le fichier endommagé est conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>No space left in the temporary download folder %1</source>
        <translation>Plus d&apos;espace libre dans le dossier de téléchargement temporaire %1</translation>
    </message>
    <message>
        <source>The server sent a web page instead of the file</source>
        <translation>Le serveur a envoyé une page web au lieu du fichier</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source> downloaded</source>
        <translation> téléchargés</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État du fichier vidéo&#xa0;: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État du fichier audio&#xa0;: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Démarré</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État&#xa0;: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État du multiplexage&#xa0;: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links</source>
        <translation>Trouver des liens vidéo</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc...</source>
        <translation>Télécharger la vidéo ou l&apos;audio depuis Youtube, Vimeo, etc...</translation>
    </message>
    <message>
        <source>Stop all active downloads</source>
        <translation>Arrêter tous les téléchargements actifs</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>First try date</source>
        <translation>Date du premier essai</translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation>Date du dernier essai</translation>
    </message>
    <message>
        <source>Download status</source>
        <translation>État du téléchargement</translation>
    </message>
    <message>
        <source>Show system tray icon</source>
        <translation>Afficher l&apos;icône dans la zone de notification</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>Afficher/masquer l&apos;icône dans la zone de notification</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>Afficher la barre de menus</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>Afficher le panneau latéral</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Ajouter un lien de téléchargement</translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation>Importer des liens depuis un fichier texte</translation>
    </message>
    <message>
        <source>Create a Text file and put links in it.line by line!</source>
        <translation>Créez un fichier texte et mettez-y les liens, un par ligne&#xa0;!</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>Reprendre le téléchargement</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>Suspendre le téléchargement</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>Arrêter/annuler le téléchargement</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open download folder</source>
        <translation>Ouvrir le dossier de téléchargement</translation>
    </message>
    <message>
        <source>Open default download folder</source>
        <translation>Ouvrir le dossier de téléchargement par défaut</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Clear download list</source>
        <translation>Vider la liste des téléchargements</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>Retirer tous les éléments de la liste des téléchargements</translation>
    </message>
    <message>
        <source>Remove selected downloads from list</source>
        <translation>Retirer les téléchargements sélectionnés de la liste</translation>
    </message>
    <message>
        <source>Remove selected downloads form list</source>
        <translation>Retirer les téléchargements sélectionnés de la liste</translation>
    </message>
    <message>
        <source>Delete selected download files</source>
        <translation>Supprimer les fichiers des téléchargements sélectionnés</translation>
    </message>
    <message>
        <source>move selected download files to another folder</source>
        <translation>Déplacer les fichiers des téléchargements sélectionnés vers un autre dossier</translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation>Créer une file d&apos;attente</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>Créer une file d&apos;attente de téléchargement</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>Supprimer cette file d&apos;attente</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>Démarrer cette file d&apos;attente</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>Arrêter cette file d&apos;attente</translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation>Monter les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>Monter les éléments sélectionnés d&apos;une ligne</translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation>Descendre les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>Descendre les éléments sélectionnés d&apos;une ligne</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Check for newer version</source>
        <translation>Rechercher une nouvelle version</translation>
    </message>
    <message>
        <source>Check for newer release</source>
        <translation>Rechercher une publication plus récente</translation>
    </message>
    <message>
        <source>Show log file</source>
        <translation>Afficher le journal</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Téléchargement</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>Fi&amp;le d&apos;attente</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>&amp;Recherche de vidéos</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Recherche de vidéos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Gestionnaire de téléchargements Marrowvale</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Masquer les options</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>Télécharger d&apos;abord
 le bas de la liste</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Limiter la vitesse</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Après le téléchargement</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>Garder le système éveillé&#xa0;!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cette option empêche le système de se mettre en veille. Elle est nécessaire si votre gestionnaire d&apos;énergie met le système en veille automatiquement. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation>Temps restant estimé</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>start muxing</source>
        <translation>Lancer le multiplexage</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>Liste des téléchargements</translation>
    </message>
    <message>
        <source>Queue start time</source>
        <translation>Heure de début de la file d&apos;attente</translation>
    </message>
    <message>
        <source>Queue end time</source>
        <translation>Heure de fin de la file d&apos;attente</translation>
    </message>
    <message>
        <source>Speed limit of the queue</source>
        <translation>Limite de vitesse de la file d&apos;attente</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Unité de la limite de vitesse</translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation>Appliquer la limite de vitesse</translation>
    </message>
    <message>
        <source>Action after the queue</source>
        <translation>Action après la file d&apos;attente</translation>
    </message>
    <message>
        <source>Apply the action after the queue</source>
        <translation>Appliquer l&apos;action après la file d&apos;attente</translation>
    </message>
    <message>
        <source>No keyring is available: passwords are kept for this session only</source>
        <translation>Aucun trousseau de clés disponible : les mots de passe ne sont conservés que pour cette session</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Aria2 disconnected!</source>
        <translation>Aria2 est déconnecté&#xa0;!</translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation>Marrowvale tente de se connecter&#xa0;! Patientez&#xa0;!</translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation>Aria2 n&apos;a pas répondu&#xa0;!</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation>Réessayez&#xa0;!</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Gestionnaire de téléchargements Marrowvale</translation>
    </message>
    <message>
        <source>Download details</source>
        <translation>Détails du téléchargement</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>Informations sur le téléchargement</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Options du téléchargement</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Resume the download</source>
        <translation>Reprendre le téléchargement</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause the download</source>
        <translation>Suspendre le téléchargement</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Lien&#xa0;:</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>État&#xa0;: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Téléchargé&#xa0;:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>Débit&#xa0;: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Temps restant estimé&#xa0;:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Nombre de connexions&#xa0;: </translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Limiter la vitesse</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite de vitesse</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Unité de la limite de vitesse</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation>Appliquer la limite de vitesse</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Après le téléchargement</translation>
    </message>
    <message>
        <source>Action after download</source>
        <translation>Action après le téléchargement</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Apply the action after download</source>
        <translation>Appliquer l&apos;action après le téléchargement</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>The settings cannot be written: %1</source>
        <translation>Impossible d’écrire les réglages : %1</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Volume : </translation>
    </message>
    <message>
        <source>Open f</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Select aria2 path</source>
        <translation>Choisir le chemin d’aria2</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Ce raccourci est déjà utilisé ! Choisissez-en un autre !&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an acceptable number.</source>
        <translation>%1 : « %2 » n’est pas un nombre accepté.</translation>
    </message>
    <message>
        <source>Another program listens on port %1: choose another RPC port number.</source>
        <translation>Un autre programme écoute sur le port %1 : choisissez un autre numéro de port RPC.</translation>
    </message>
    <message>
        <source>Aria2 path: &quot;%1&quot; is not an executable file.</source>
        <translation>Chemin d’Aria2 : « %1 » n’est pas un fichier exécutable.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is missing and cannot be made, or cannot be written.</source>
        <translation>%1 : « %2 » n’existe pas et ne peut pas être créé, ou n’est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The download folder and the temporary download folder must differ.</source>
        <translation>Le dossier de téléchargement et le dossier temporaire doivent être différents.</translation>
    </message>
    <message>
        <source>Restart Marrowvale!</source>
        <translation>Redémarrez Marrowvale !</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Marrowvale Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Marrowvale&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Veuillez redémarrer Marrowvale !&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Certains changements prennent effet après le redémarrage de Marrowvale&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Marrowvale could not be added to the programs that run at startup.</source>
        <translation>Marrowvale n’a pas pu être ajouté aux programmes lancés au démarrage.</translation>
    </message>
    <message>
        <source>Marrowvale could not be removed from the programs that run at startup.</source>
        <translation>Marrowvale n’a pas pu être retiré des programmes lancés au démarrage.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: its download started meanwhile.</source>
        <translation>%1 est resté à sa place : son téléchargement a démarré entre-temps.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: %2 already holds a file of that name.</source>
        <translation>%1 est resté à sa place : %2 contient déjà un fichier de ce nom.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: it could not be moved to %2.</source>
        <translation>%1 est resté à sa place : il n&apos;a pas pu être déplacé vers %2.</translation>
    </message>
    <message>
        <source>The files of the last folder change are still moving.</source>
        <translation>Les fichiers du dernier changement de dossier sont encore en cours de déplacement.</translation>
    </message>
    <message>
        <source>Stop this queue before changing the temporary download folder: %1</source>
        <translation>Arrêtez cette file d&apos;attente avant de changer le dossier de téléchargement temporaire : %1</translation>
    </message>
    <message>
        <source>Stop this download before changing the temporary download folder: %1</source>
        <translation>Arrêtez ce téléchargement avant de changer le dossier de téléchargement temporaire : %1</translation>
    </message>
    <message>
        <source>Folder change</source>
        <translation>Changement de dossier</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Minimize main window to the tray icon</source>
        <translation>Réduire la fenêtre principale dans la zone de notification</translation>
    </message>
    <message>
        <source>Remove download items</source>
        <translation>Retirer les téléchargements</translation>
    </message>
    <message>
        <source>Delete download items</source>
        <translation>Supprimer les téléchargements</translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation>Monter les éléments choisis</translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation>Descendre les éléments choisis</translation>
    </message>
    <message>
        <source>Add new download link</source>
        <translation>Ajouter un nouveau lien</translation>
    </message>
    <message>
        <source>Add new Video link</source>
        <translation>Ajouter un nouveau lien vidéo</translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation>Importer des liens d’un fichier texte</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>Nombre d’essais : </translation>
    </message>
    <message>
        <source>Wait between retries (seconds): </source>
        <translation>Attente entre les essais (secondes) : </translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>Délai d’attente (secondes) : </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Nombre de connexions : </translation>
    </message>
    <message>
        <source>RPC port number: </source>
        <translation>Numéro de port RPC : </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Taille : </translation>
    </message>
    <message>
        <source>Maximum number of links to capture</source>
        <translation>Nombre maximal de liens à capturer</translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Dossier de téléchargement : </translation>
    </message>
    <message>
        <source>Temporary Download Folder: </source>
        <translation>Dossier de téléchargement temporaire : </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wait between every downloads in queue</source>
        <translation>Attente entre les téléchargements de la file</translation>
    </message>
    <message>
        <source>Aria2 path</source>
        <translation>Chemin d’Aria2</translation>
    </message>
    <message>
        <source>Change Aria2 path</source>
        <translation>Modifier le chemin d’Aria2</translation>
    </message>
    <message>
        <source>Change the download folder</source>
        <translation>Modifier le dossier de téléchargement</translation>
    </message>
    <message>
        <source>Change the temporary download folder</source>
        <translation>Modifier le dossier temporaire</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Options de téléchargement</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set number of tries if download failed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nombre d’essais si le téléchargement échoue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the seconds to wait between retries. Download manager will  retry  downloads  when  the  HTTP  server  returns  a  503 response.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Secondes d’attente entre les essais. Le gestionnaire réessaie quand le serveur HTTP répond 503.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set timeout in seconds. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Délai d’attente en secondes. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Using multiple connections can help speed up your download.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Plusieurs connexions peuvent accélérer le téléchargement.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt; Specify a port number for JSON-RPC/XML-RPC server to listen to. Possible Values: 1024 - 65535 Default: 6801 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt; Port d’écoute du serveur JSON-RPC/XML-RPC. Valeurs possibles : 1024 - 65535. Par défaut : 6801 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wait between every downloads in queue:</source>
        <translation>Attente entre les téléchargements de la file :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Format HH:MM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Format HH:MM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Change Aria2 default path</source>
        <translation>Modifier le chemin par défaut d’Aria2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attention: Wrong path may have caused problem! Do it carefully or don&apos;t change default setting!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attention : un mauvais chemin peut causer des problèmes ! Modifiez-le avec soin ou gardez le réglage par défaut !&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos,... in default download folder</source>
        <translation>Créer des sous-dossiers Musique, Vidéos... dans le dossier de téléchargement</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Enable notification sounds</source>
        <translation>Activer les sons de notification</translation>
    </message>
    <message>
        <source>Volume: </source>
        <translation>Volume : </translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>Type de notification : </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>Notification du système</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>Notification Qt</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>Style : </translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>Jeu de couleurs : </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>Icônes : </translation>
    </message>
    <message>
        <source>Toolbar&apos;s icons size: </source>
        <translation>Taille des icônes de la barre : </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Police : </translation>
    </message>
    <message>
        <source>Start Marrowvale in system tray, If browser is executed.</source>
        <translation>Démarrer Marrowvale dans la zone de notification si le navigateur le lance.</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>Masquer la fenêtre principale au clic sur Fermer.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This feature may not work in your operating system.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cette fonction peut ne pas marcher sur votre système.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable system tray icon.</source>
        <translation>Activer l’icône de notification.</translation>
    </message>
    <message>
        <source>Show download complete dialog when download has finished.</source>
        <translation>Afficher la fenêtre de fin quand un téléchargement se termine.</translation>
    </message>
    <message>
        <source>Show menubar.</source>
        <translation>Afficher la barre de menus.</translation>
    </message>
    <message>
        <source>Show side panel.</source>
        <translation>Afficher le panneau latéral.</translation>
    </message>
    <message>
        <source>Show download&apos;s progress window</source>
        <translation>Afficher la fenêtre de progression</translation>
    </message>
    <message>
        <source>Run Marrowvale at startup</source>
        <translation>Lancer Marrowvale au démarrage</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>Garder le système éveillé !</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cette option empêche la mise en veille. Elle est utile si votre gestion d’énergie suspend le système toute seule. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Columns customization</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Show this columns:</source>
        <translation>Afficher ces colonnes :</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation>Temps restant estimé</translation>
    </message>
    <message>
        <source>First try date</source>
        <translation>Date du premier essai</translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation>Date du dernier essai</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>Options du chercheur de vidéos</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>Nombre maximal de liens à capturer :&lt;br/&gt;&lt;small&gt;(si le navigateur envoie plusieurs liens vidéo à la fois)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>Appuyez sur les nouvelles touches</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The file is a folder.</source>
        <translation>Le fichier est un dossier.</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>Le fichier n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is larger than 64 MiB, so it was not read.</source>
        <translation>Le fichier dépasse 64 Mio, il n&apos;a donc pas été lu.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Le fichier n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The file holds no links.</source>
        <translation>Le fichier ne contient aucun lien.</translation>
    </message>
    <message>
        <source>None of the links can be downloaded.</source>
        <translation>Aucun des liens ne peut être téléchargé.</translation>
    </message>
    <message>
        <source>not links: %1</source>
        <translation>pas des liens&#xa0;: %1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>illisibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>too long: %1</source>
        <translation>trop longs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Skipped lines: %1 (%2).</source>
        <translation>Lignes ignorées&#xa0;: %1 (%2).</translation>
    </message>
    <message>
        <source>Skipped links: %1 (%2).</source>
        <translation>Liens ignorés&#xa0;: %1 (%2).</translation>
    </message>
    <message>
        <source>Repeated links unticked: %1.</source>
        <translation>Liens en double décochés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation>Créer une file d&apos;attente</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Gestionnaire de téléchargements Marrowvale</translation>
    </message>
    <message>
        <source>Links and download options</source>
        <translation>Liens et options de téléchargement</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>Options de téléchargement</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add the ticked links</source>
        <translation>Ajouter les liens cochés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close without adding</source>
        <translation>Fermer sans ajouter</translation>
    </message>
    <message>
        <source>Links to add</source>
        <translation>Liens à ajouter</translation>
    </message>
    <message>
        <source>Lines that gave no link</source>
        <translation>Lignes qui n&apos;ont donné aucun lien</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Tick every link</source>
        <translation>Cocher tous les liens</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Untick every link</source>
        <translation>Décocher tous les liens</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>Ajouter à la file d&apos;attente&#xa0;: </translation>
    </message>
    <message>
        <source>Queue that receives the links</source>
        <translation>File d&apos;attente qui reçoit les liens</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Adresse du proxy</translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation>Nom d&apos;utilisateur du proxy&#xa0;: </translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Nom d&apos;utilisateur du proxy</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Port du proxy</translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation>Mot de passe du proxy&#xa0;: </translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Mot de passe du proxy</translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation>Nom d&apos;utilisateur et mot de passe du téléchargement</translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation>Nom d&apos;utilisateur du téléchargement&#xa0;: </translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation>Nom d&apos;utilisateur du téléchargement</translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation>Mot de passe du téléchargement&#xa0;: </translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>Mot de passe du téléchargement</translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Dossier de téléchargement&#xa0;: </translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Dossier de téléchargement</translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Changer le dossier de téléchargement</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Choisir le dossier de téléchargement</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Limiter la vitesse</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite de vitesse</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Unité de la limite de vitesse</translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation>Nombre de connexions&#xa0;:</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Nombre de connexions</translation>
    </message>
</context>
<context>
    <name>update_src_ui_tr</name>
    <message>
        <source>Check for new update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>A newer Marrowvale release is available</source>
        <translation>Une nouvelle version de Marrowvale est disponible</translation>
    </message>
    <message>
        <source>Latest version is installed :)</source>
        <translation>La dernière version est installée :)</translation>
    </message>
    <message>
        <source>You are using beta version</source>
        <translation>Vous utilisez une version bêta</translation>
    </message>
    <message>
        <source>An error occured while checking for updates.</source>
        <translation>Une erreur s&apos;est produite lors de la recherche de mises à jour.</translation>
    </message>
    <message>
        <source>Checking for newer version</source>
        <translation>Recherche d&apos;une nouvelle version</translation>
    </message>
    <message>
        <source>The newest is the best , We recommend to update Marrowvale</source>
        <translation>Le plus récent est le meilleur, nous vous recommandons de mettre à jour Marrowvale</translation>
    </message>
    <message>
        <source>This is Marrowvale Download Manager version %1</source>
        <translation>Ceci est le gestionnaire de téléchargements Marrowvale, version %1</translation>
    </message>
    <message>
        <source>Release page</source>
        <translation>Page des versions</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Recherche...</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État du fichier vidéo&#xa0;: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État du fichier audio&#xa0;: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État du multiplexage&#xa0;: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>Video Finder</source>
        <translation>Recherche de vidéos</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>Récupération des informations du média...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>Durée </translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>Récupérer la liste des médias</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>Choisissez un format</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>Format vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>Format audio&#xa0;:</translation>
    </message>
    <message>
        <source>The page offers no format that can be downloaded directly.</source>
        <translation>La page ne propose aucun format téléchargeable directement.</translation>
    </message>
    <message>
        <source>The search was stopped.</source>
        <translation>La recherche a été arrêtée.</translation>
    </message>
    <message>
        <source>The program that reads video pages (yt-dlp) does not work here</source>
        <translation>Le programme qui lit les pages vidéo (yt-dlp) ne fonctionne pas ici</translation>
    </message>
    <message>
        <source>The server did not answer in time</source>
        <translation>Le serveur n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>No video was found on this page</source>
        <translation>Aucune vidéo n&apos;a été trouvée sur cette page</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>Le certificat du serveur n&apos;est pas approuvé</translation>
    </message>
    <message>
        <source>The server refused the connection</source>
        <translation>Le serveur a refusé la connexion</translation>
    </message>
    <message>
        <source>The server&apos;s name could not be found</source>
        <translation>Le nom du serveur est introuvable</translation>
    </message>
    <message>
        <source>The server answered %1</source>
        <translation>Le serveur a répondu %1</translation>
    </message>
    <message>
        <source>The video page could not be read</source>
        <translation>La page vidéo n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
</TS>
