<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Marrowvale</source>
        <translation>Acerca de Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale Gestor de Descargas</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Marrowvale home page</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Página web de Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale chat room</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Sala de chat de Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale on social media</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Marrowvale en las redes sociales</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Desarrolladores</translation>
    </message>
    <message>
        <source>Developers:</source>
        <translation>Desarrolladores:</translation>
    </message>
    <message>
        <source>The Marrowvale team</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>The Marrowvale team</translation>
    </message>
    <message>
        <source>Special thanks to:</source>
        <translation>Agradecimientos especiales a:</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Traductores</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>addlink_ui_tr</name>
    <message>
        <source>Enter Your Link</source>
        <translation>Introduzca su enlace</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Download later</source>
        <translation>Descargar más tarde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Download Link: </source>
        <translation>Enlace de descarga: </translation>
    </message>
    <message>
        <source>Change File Name: </source>
        <translation>Cambiar nombre del archivo: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>Añadir a la categoría: </translation>
    </message>
    <message>
        <source>Detect system proxy setting</source>
        <translation>Detectar la configuración de proxy del sistema</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation>Usuario del proxy: </translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation>Contraseña del proxy: </translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation>Usuario y contraseña de la descarga</translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation>Usuario de la descarga: </translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation>Contraseña de la descarga: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Carpeta de descarga: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Cambiar carpeta de descarga</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Limitar velocidad</translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation>Número de conexiones:</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>Referente: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>Cabecera: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>User agent: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>Cargar cookies: </translation>
    </message>
    <message>
        <source>Video Link: </source>
        <translation>Enlace del vídeo: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>Enlace del audio: </translation>
    </message>
    <message>
        <source>Link and its options</source>
        <translation>Enlace y sus opciones</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>Nuevo nombre de archivo</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Dirección del proxy</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Puerto del proxy</translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Nombre de usuario del proxy</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Contraseña del proxy</translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation>Nombre de usuario de la descarga</translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>Contraseña de la descarga</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Límite de velocidad</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Unidad del límite de velocidad</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Nombre del archivo&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Tamaño&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale Gestor de Descargas</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡Descarga completada!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Enlace&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Guardar como&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  Abrir archivo  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Abrir carpeta de descarga</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   Aceptar   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>No volver a mostrar este mensaje.</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Log File:</source>
        <translation>Archivo de registro:</translation>
    </message>
    <message>
        <source>Marrowvale Log</source>
        <translation>Registro de Marrowvale</translation>
    </message>
    <message>
        <source>Older lines are not shown.</source>
        <translation>Las líneas más antiguas no se muestran.</translation>
    </message>
    <message>
        <source>Show older lines</source>
        <translation>Mostrar líneas más antiguas</translation>
    </message>
    <message>
        <source>Clear log messages</source>
        <translation>Borrar el registro</translation>
    </message>
    <message>
        <source>Refresh log messages</source>
        <translation>Actualizar el registro</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>Copy selected to clipboard</source>
        <translation>Copiar la selección</translation>
    </message>
    <message>
        <source>close</source>
        <translation>cerrar</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Mensajes del registro</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Size: </source>
        <translation>Tamaño: </translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;¡Este enlace ya se había añadido! ¿Seguro que desea añadirlo de nuevo?&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>Descarga iniciada</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>Descarga programada</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>Enviar descargas seleccionadas a</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Enviar a</translation>
    </message>
    <message>
        <source>Add to </source>
        <translation>Añadir a </translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>¡Algunos elementos no se transfirieron correctamente!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>Detenga primero el progreso de la descarga.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>¡Detenga primero todas las descargas!</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>La operación no se completó.</translation>
    </message>
    <message>
        <source>Aria2 disconnected!</source>
        <translation>¡Aria2 desconectado!</translation>
    </message>
    <message>
        <source>Aria2 did not respond</source>
        <translation>Aria2 no respondió</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>Reanude la siguiente categoría: </translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect!be patient!</source>
        <translation>¡Marrowvale está intentando conectarse! ¡Tenga paciencia!</translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation>¡Aria2 no respondió!</translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation>¡Inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>¡El buscador de vídeos está realizando la descarga!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>¡tenga paciencia!</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>Detenga la siguiente categoría: </translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation>¡Marrowvale está intentando conectarse! ¡Tenga paciencia!</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>¡La operación no se completó!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>Detenga primero la siguiente categoría: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>Detenga primero la siguiente descarga: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>¡La operación no se completó! Detenga primero la siguiente categoría: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>Detenga primero la siguiente descarga: </translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;¿Desea continuar?&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;¡Esta operación borrará los archivos descargados de su disco duro&lt;br&gt;PERMANENTEMENTE!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>¡La operación no se completó! Primero debe completarse la siguiente descarga: </translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>El traslado</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>¡ha terminado!</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Listo...</translation>
    </message>
    <message>
        <source>Aria2 didn&apos;t respond! be patient! Marrowvale tries again in 2 seconds!</source>
        <translation>¡Aria2 no respondió! ¡Tenga paciencia! ¡Marrowvale lo intentará de nuevo en 2 segundos!</translation>
    </message>
    <message>
        <source>Marrowvale can not connect to Aria2</source>
        <translation>Marrowvale no puede conectarse a Aria2</translation>
    </message>
    <message>
        <source>Check your network &amp; Restart Marrowvale</source>
        <translation>Compruebe su red y reinicie Marrowvale</translation>
    </message>
    <message>
        <source>Restart Marrowvale</source>
        <translation>Reiniciar Marrowvale</translation>
    </message>
    <message>
        <source>Reconnecting Aria2...</source>
        <translation>Reconectando con Aria2...</translation>
    </message>
    <message>
        <source>Marrowvale reconnected aria2 successfully</source>
        <translation>Marrowvale se reconectó a aria2 correctamente</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>Introduzca el nombre de la cola:</translation>
    </message>
    <message>
        <source>&lt;/b&gt;&quot; already exists!</source>
        <translation>&lt;/b&gt;&quot; ya existe!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from </source>
        <translation>&lt;b&gt;&lt;center&gt;¡Esta operación quitará todas las descargas de esta cola&lt;br&gt;de la lista </translation>
    </message>
    <message>
        <source> list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation> también!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡Lo sentimos! ¡No se puede quitar la cola predeterminada!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Ocultar opciones</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Mostrar opciones</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Enlace&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Descargado&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Velocidad de transferencia&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Tiempo restante estimado&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Conexiones&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Estado&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale Gestor de Descargas</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>¡Espacio en disco insuficiente!</translation>
    </message>
    <message>
        <source>Please change the temporary download folder</source>
        <translation>Cambie la carpeta de descarga temporal</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>Descarga detenida</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>Error - </translation>
    </message>
    <message>
        <source>Marrowvale is shutting down</source>
        <translation>Marrowvale apagará</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>su sistema en 20 segundos</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source> is not installed!</source>
        <translation> no está instalado!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>¡ffmpeg no está instalado!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>No hay suficiente espacio libre en:</translation>
    </message>
    <message>
        <source>an error occured</source>
        <translation>se produjo un error</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>error al unir</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimizar a la bandeja del sistema</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>Mostrar la ventana principal</translation>
    </message>
    <message>
        <source>Marrowvale</source>
        <translation>Marrowvale</translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>¡Cola detenida!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>¡Cola completada!</translation>
    </message>
    <message>
        <source>Please enter root password:</source>
        <translation>Introduzca la contraseña de root:</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Wrong Password!
Please try again.</source>
        <translation>¡Contraseña incorrecta!
Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Error... aria2c did not start or does not answer: is aria2 installed?</source>
        <translation>Error... aria2c no se inició o no responde: ¿está instalado aria2?</translation>
    </message>
    <message>
        <source>Damaged download list</source>
        <translation>Lista de descargas dañada</translation>
    </message>
    <message>
        <source>Marrowvale could not read its download list and starts with an empty one. The damaged file is kept as %1.</source>
        <translation>Marrowvale no pudo leer su lista de descargas y empieza con una lista vacía. El archivo dañado se conserva como %1.</translation>
    </message>
    <message>
        <source>No space left in the temporary download folder %1</source>
        <translation>No queda espacio en la carpeta de descargas temporal %1</translation>
    </message>
    <message>
        <source>The server sent a web page instead of the file</source>
        <translation>El servidor envió una página web en lugar del archivo</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source> downloaded</source>
        <translation> descargado</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado del archivo de vídeo: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado del archivo de audio: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado de la unión: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links</source>
        <translation>Buscar enlaces de vídeo</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc...</source>
        <translation>Descargar vídeo o audio de YouTube, Vimeo, etc...</translation>
    </message>
    <message>
        <source>Stop all active downloads</source>
        <translation>Detener todas las descargas activas</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño de archivo</translation>
    </message>
    <message>
        <source>First try date</source>
        <translation>Fecha del primer intento</translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation>Fecha del último intento</translation>
    </message>
    <message>
        <source>Download status</source>
        <translation>Estado de la descarga</translation>
    </message>
    <message>
        <source>Show system tray icon</source>
        <translation>Mostrar icono en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>Mostrar/ocultar icono en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>Mostrar barra de menús</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>Mostrar panel lateral</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimizar a la bandeja del sistema</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Añadir nuevo enlace de descarga</translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation>Importar enlaces desde un archivo de texto</translation>
    </message>
    <message>
        <source>Create a Text file and put links in it.line by line!</source>
        <translation>¡Cree un archivo de texto y ponga en él los enlaces, uno por línea!</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>Reanudar descarga</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>Pausar descarga</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Detener descarga</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>Detener/cancelar descarga</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open download folder</source>
        <translation>Abrir carpeta de descarga</translation>
    </message>
    <message>
        <source>Open default download folder</source>
        <translation>Abrir carpeta de descarga predeterminada</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Clear download list</source>
        <translation>Vaciar lista de descargas</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>Quitar todos los elementos de la lista de descargas</translation>
    </message>
    <message>
        <source>Remove selected downloads from list</source>
        <translation>Quitar de la lista las descargas seleccionadas</translation>
    </message>
    <message>
        <source>Remove selected downloads form list</source>
        <translation>Quitar de la lista las descargas seleccionadas</translation>
    </message>
    <message>
        <source>Delete selected download files</source>
        <translation>Borrar los archivos descargados seleccionados</translation>
    </message>
    <message>
        <source>move selected download files to another folder</source>
        <translation>mover los archivos descargados seleccionados a otra carpeta</translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation>Crear nueva cola</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>Crear nueva cola de descargas</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>Quitar esta cola</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>Iniciar esta cola</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>Detener esta cola</translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation>Subir elementos seleccionados</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>Subir una fila los elementos seleccionados</translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation>Bajar elementos seleccionados</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>Bajar una fila los elementos seleccionados</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>Check for newer version</source>
        <translation>Buscar una versión más reciente</translation>
    </message>
    <message>
        <source>Check for newer release</source>
        <translation>Buscar una publicación más reciente</translation>
    </message>
    <message>
        <source>Show log file</source>
        <translation>Mostrar archivo de registro</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Descargas</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>&amp;Cola</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>&amp;Buscador de vídeos</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Buscador de vídeos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale Gestor de Descargas</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Ocultar opciones</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>Descargar primero el final
 de la lista</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Limitar velocidad</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Después de la descarga</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>¡Mantener el sistema despierto!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Esta opción impide que el sistema entre en suspensión. Es necesaria si su gestor de energía suspende el sistema automáticamente. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation>Velocidad de transferencia</translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation>Tiempo restante estimado</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>start muxing</source>
        <translation>iniciar la unión</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>Lista de descargas</translation>
    </message>
    <message>
        <source>Queue start time</source>
        <translation>Hora de inicio de la cola</translation>
    </message>
    <message>
        <source>Queue end time</source>
        <translation>Hora de fin de la cola</translation>
    </message>
    <message>
        <source>Speed limit of the queue</source>
        <translation>Límite de velocidad de la cola</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Unidad del límite de velocidad</translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation>Aplicar el límite de velocidad</translation>
    </message>
    <message>
        <source>Action after the queue</source>
        <translation>Acción tras la cola</translation>
    </message>
    <message>
        <source>Apply the action after the queue</source>
        <translation>Aplicar la acción tras la cola</translation>
    </message>
    <message>
        <source>No keyring is available: passwords are kept for this session only</source>
        <translation>No hay ningún llavero disponible: las contraseñas se guardan solo durante esta sesión</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Aria2 disconnected!</source>
        <translation>¡Aria2 desconectado!</translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation>¡Marrowvale está intentando conectarse! ¡Tenga paciencia!</translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation>¡Aria2 no respondió!</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation>¡Inténtelo de nuevo!</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale Gestor de Descargas</translation>
    </message>
    <message>
        <source>Download details</source>
        <translation>Detalles de la descarga</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>Información de la descarga</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Opciones de la descarga</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Resume the download</source>
        <translation>Reanudar la descarga</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Pause the download</source>
        <translation>Pausar la descarga</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>Detener la descarga</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Enlace:</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Descargado:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>Velocidad de transferencia: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Tiempo restante estimado:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Número de conexiones: </translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Limitar velocidad</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Límite de velocidad</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Unidad del límite de velocidad</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation>Aplicar el límite de velocidad</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Después de la descarga</translation>
    </message>
    <message>
        <source>Action after download</source>
        <translation>Acción tras la descarga</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Apply the action after download</source>
        <translation>Aplicar la acción tras la descarga</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>The settings cannot be written: %1</source>
        <translation>No se pueden guardar los ajustes: %1</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Volumen : </translation>
    </message>
    <message>
        <source>Open f</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Select aria2 path</source>
        <translation>Seleccione la ruta de aria2</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;¡Este atajo ya está en uso! ¡Use otro!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an acceptable number.</source>
        <translation>%1: «%2» no es un número válido.</translation>
    </message>
    <message>
        <source>Another program listens on port %1: choose another RPC port number.</source>
        <translation>Otro programa escucha en el puerto %1: elija otro número de puerto RPC.</translation>
    </message>
    <message>
        <source>Aria2 path: &quot;%1&quot; is not an executable file.</source>
        <translation>Ruta de Aria2: «%1» no es un archivo ejecutable.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is missing and cannot be made, or cannot be written.</source>
        <translation>%1: «%2» no existe y no se puede crear, o no se puede escribir en él.</translation>
    </message>
    <message>
        <source>The download folder and the temporary download folder must differ.</source>
        <translation>La carpeta de descargas y la carpeta temporal deben ser distintas.</translation>
    </message>
    <message>
        <source>Restart Marrowvale!</source>
        <translation>¡Reinicie Marrowvale!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Marrowvale Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Marrowvale&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;¡Reinicie Marrowvale, por favor!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Algunos cambios se aplican tras reiniciar Marrowvale&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Marrowvale could not be added to the programs that run at startup.</source>
        <translation>No se pudo añadir Marrowvale a los programas que se ejecutan al iniciar.</translation>
    </message>
    <message>
        <source>Marrowvale could not be removed from the programs that run at startup.</source>
        <translation>No se pudo quitar Marrowvale de los programas que se ejecutan al iniciar.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: its download started meanwhile.</source>
        <translation>%1 se quedó donde estaba: su descarga comenzó mientras tanto.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: %2 already holds a file of that name.</source>
        <translation>%1 se quedó donde estaba: %2 ya contiene un archivo con ese nombre.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: it could not be moved to %2.</source>
        <translation>%1 se quedó donde estaba: no se pudo mover a %2.</translation>
    </message>
    <message>
        <source>The files of the last folder change are still moving.</source>
        <translation>Los archivos del último cambio de carpeta todavía se están moviendo.</translation>
    </message>
    <message>
        <source>Stop this queue before changing the temporary download folder: %1</source>
        <translation>Detenga esta cola antes de cambiar la carpeta de descarga temporal: %1</translation>
    </message>
    <message>
        <source>Stop this download before changing the temporary download folder: %1</source>
        <translation>Detenga esta descarga antes de cambiar la carpeta de descarga temporal: %1</translation>
    </message>
    <message>
        <source>Folder change</source>
        <translation>Cambio de carpeta</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Minimize main window to the tray icon</source>
        <translation>Minimizar la ventana principal a la bandeja</translation>
    </message>
    <message>
        <source>Remove download items</source>
        <translation>Quitar descargas</translation>
    </message>
    <message>
        <source>Delete download items</source>
        <translation>Borrar descargas</translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation>Subir los elementos seleccionados</translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation>Bajar los elementos seleccionados</translation>
    </message>
    <message>
        <source>Add new download link</source>
        <translation>Añadir un nuevo enlace de descarga</translation>
    </message>
    <message>
        <source>Add new Video link</source>
        <translation>Añadir un nuevo enlace de vídeo</translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation>Importar enlaces de un archivo de texto</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>Número de intentos: </translation>
    </message>
    <message>
        <source>Wait between retries (seconds): </source>
        <translation>Espera entre reintentos (segundos): </translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>Tiempo de espera (segundos): </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Número de conexiones: </translation>
    </message>
    <message>
        <source>RPC port number: </source>
        <translation>Número de puerto RPC: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Tamaño: </translation>
    </message>
    <message>
        <source>Maximum number of links to capture</source>
        <translation>Número máximo de enlaces que capturar</translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Carpeta de descargas: </translation>
    </message>
    <message>
        <source>Temporary Download Folder: </source>
        <translation>Carpeta temporal de descargas: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predeterminados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Wait between every downloads in queue</source>
        <translation>Espera entre descargas de la cola</translation>
    </message>
    <message>
        <source>Aria2 path</source>
        <translation>Ruta de Aria2</translation>
    </message>
    <message>
        <source>Change Aria2 path</source>
        <translation>Cambiar la ruta de Aria2</translation>
    </message>
    <message>
        <source>Change the download folder</source>
        <translation>Cambiar la carpeta de descargas</translation>
    </message>
    <message>
        <source>Change the temporary download folder</source>
        <translation>Cambiar la carpeta temporal de descargas</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Opciones de descarga</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set number of tries if download failed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Número de intentos si la descarga falla.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the seconds to wait between retries. Download manager will  retry  downloads  when  the  HTTP  server  returns  a  503 response.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Segundos de espera entre reintentos. El gestor reintenta cuando el servidor HTTP responde 503.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set timeout in seconds. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tiempo de espera en segundos. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Using multiple connections can help speed up your download.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Varias conexiones pueden acelerar la descarga.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt; Specify a port number for JSON-RPC/XML-RPC server to listen to. Possible Values: 1024 - 65535 Default: 6801 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt; Puerto en el que escucha el servidor JSON-RPC/XML-RPC. Valores posibles: 1024 - 65535. Predeterminado: 6801 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wait between every downloads in queue:</source>
        <translation>Espera entre descargas de la cola:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Format HH:MM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Formato HH:MM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Change Aria2 default path</source>
        <translation>Cambiar la ruta predeterminada de Aria2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attention: Wrong path may have caused problem! Do it carefully or don&apos;t change default setting!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Atención: una ruta errónea puede causar problemas. ¡Cámbiela con cuidado o deje la predeterminada!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos,... in default download folder</source>
        <translation>Crear subcarpetas para música, vídeos... en la carpeta de descargas</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Enable notification sounds</source>
        <translation>Activar sonidos de notificación</translation>
    </message>
    <message>
        <source>Volume: </source>
        <translation>Volumen: </translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>Tipo de notificación: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>Notificación del sistema</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>Notificación de Qt</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>Estilo: </translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>Esquema de color: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>Iconos: </translation>
    </message>
    <message>
        <source>Toolbar&apos;s icons size: </source>
        <translation>Tamaño de los iconos de la barra: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Tipo de letra: </translation>
    </message>
    <message>
        <source>Start Marrowvale in system tray, If browser is executed.</source>
        <translation>Iniciar Marrowvale en la bandeja si lo abre el navegador.</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>Ocultar la ventana principal al pulsar cerrar.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This feature may not work in your operating system.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Puede que esta función no funcione en su sistema.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable system tray icon.</source>
        <translation>Activar el icono de la bandeja.</translation>
    </message>
    <message>
        <source>Show download complete dialog when download has finished.</source>
        <translation>Mostrar el diálogo de descarga completa al terminar.</translation>
    </message>
    <message>
        <source>Show menubar.</source>
        <translation>Mostrar la barra de menús.</translation>
    </message>
    <message>
        <source>Show side panel.</source>
        <translation>Mostrar el panel lateral.</translation>
    </message>
    <message>
        <source>Show download&apos;s progress window</source>
        <translation>Mostrar la ventana de progreso</translation>
    </message>
    <message>
        <source>Run Marrowvale at startup</source>
        <translation>Ejecutar Marrowvale al iniciar</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>¡Mantener el sistema despierto!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Esta opción impide que el sistema se suspenda. Es necesaria si su gestor de energía suspende el sistema solo. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Columns customization</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Show this columns:</source>
        <translation>Mostrar estas columnas:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>First try date</source>
        <translation>Fecha del primer intento</translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation>Fecha del último intento</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>Opciones del buscador de vídeo</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>Número máximo de enlaces que capturar:&lt;br/&gt;&lt;small&gt;(si el navegador envía varios enlaces de vídeo a la vez)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>Pulse las nuevas teclas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The file is a folder.</source>
        <translation>El archivo es una carpeta.</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>El archivo no es un archivo normal.</translation>
    </message>
    <message>
        <source>The file is larger than 64 MiB, so it was not read.</source>
        <translation>El archivo ocupa más de 64 MiB, así que no se ha leído.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>The file holds no links.</source>
        <translation>El archivo no contiene enlaces.</translation>
    </message>
    <message>
        <source>None of the links can be downloaded.</source>
        <translation>Ninguno de los enlaces se puede descargar.</translation>
    </message>
    <message>
        <source>not links: %1</source>
        <translation>no son enlaces: %1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>ilegibles: %1</translation>
    </message>
    <message>
        <source>too long: %1</source>
        <translation>demasiado largos: %1</translation>
    </message>
    <message>
        <source>Skipped lines: %1 (%2).</source>
        <translation>Líneas omitidas: %1 (%2).</translation>
    </message>
    <message>
        <source>Skipped links: %1 (%2).</source>
        <translation>Enlaces omitidos: %1 (%2).</translation>
    </message>
    <message>
        <source>Repeated links unticked: %1.</source>
        <translation>Enlaces repetidos desmarcados: %1.</translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation>Crear nueva cola</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale Gestor de Descargas</translation>
    </message>
    <message>
        <source>Links and download options</source>
        <translation>Enlaces y opciones de descarga</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>Opciones de descarga</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Add the ticked links</source>
        <translation>Añadir los enlaces marcados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close without adding</source>
        <translation>Cerrar sin añadir</translation>
    </message>
    <message>
        <source>Links to add</source>
        <translation>Enlaces que añadir</translation>
    </message>
    <message>
        <source>Lines that gave no link</source>
        <translation>Líneas que no dieron ningún enlace</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Tick every link</source>
        <translation>Marcar todos los enlaces</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Untick every link</source>
        <translation>Desmarcar todos los enlaces</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>Añadir a la cola: </translation>
    </message>
    <message>
        <source>Queue that receives the links</source>
        <translation>Cola que recibe los enlaces</translation>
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
        <translation>Dirección del proxy</translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation>Usuario del proxy: </translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>Nombre de usuario del proxy</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Puerto del proxy</translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation>Contraseña del proxy: </translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Contraseña del proxy</translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation>Usuario y contraseña de la descarga</translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation>Usuario de la descarga: </translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation>Nombre de usuario de la descarga</translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation>Contraseña de la descarga: </translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>Contraseña de la descarga</translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Carpeta de descarga: </translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Carpeta de descarga</translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Cambiar carpeta de descarga</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>Elegir la carpeta de descarga</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>Limitar velocidad</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Límite de velocidad</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>Unidad del límite de velocidad</translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation>Número de conexiones:</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Número de conexiones</translation>
    </message>
</context>
<context>
    <name>update_src_ui_tr</name>
    <message>
        <source>Check for new update</source>
        <translation>Buscar una nueva actualización</translation>
    </message>
    <message>
        <source>A newer Marrowvale release is available</source>
        <translation>Hay una versión más reciente de Marrowvale</translation>
    </message>
    <message>
        <source>Latest version is installed :)</source>
        <translation>Tiene instalada la última versión :)</translation>
    </message>
    <message>
        <source>You are using beta version</source>
        <translation>Está usando una versión beta</translation>
    </message>
    <message>
        <source>An error occured while checking for updates.</source>
        <translation>Se produjo un error al buscar actualizaciones.</translation>
    </message>
    <message>
        <source>Checking for newer version</source>
        <translation>Buscando una versión más reciente</translation>
    </message>
    <message>
        <source>The newest is the best , We recommend to update Marrowvale</source>
        <translation>Lo más nuevo es lo mejor, le recomendamos actualizar Marrowvale</translation>
    </message>
    <message>
        <source>This is Marrowvale Download Manager version %1</source>
        <translation>Este es Marrowvale Gestor de Descargas, versión %1</translation>
    </message>
    <message>
        <source>Release page</source>
        <translation>Página de versiones</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado del archivo de vídeo: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado del archivo de audio: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado de la unión: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>Video Finder</source>
        <translation>Buscador de vídeos</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>Obteniendo información multimedia...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>Duración </translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>Obtener lista de formatos</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>Seleccione un formato</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>Formato de vídeo:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>Formato de audio:</translation>
    </message>
    <message>
        <source>The page offers no format that can be downloaded directly.</source>
        <translation>La página no ofrece ningún formato que se pueda descargar directamente.</translation>
    </message>
    <message>
        <source>The search was stopped.</source>
        <translation>La búsqueda se detuvo.</translation>
    </message>
    <message>
        <source>The program that reads video pages (yt-dlp) does not work here</source>
        <translation>El programa que lee las páginas de vídeo (yt-dlp) no funciona aquí</translation>
    </message>
    <message>
        <source>The server did not answer in time</source>
        <translation>El servidor no respondió a tiempo</translation>
    </message>
    <message>
        <source>No video was found on this page</source>
        <translation>No se encontró ningún vídeo en esta página</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>El certificado del servidor no es de confianza</translation>
    </message>
    <message>
        <source>The server refused the connection</source>
        <translation>El servidor rechazó la conexión</translation>
    </message>
    <message>
        <source>The server&apos;s name could not be found</source>
        <translation>No se encontró el nombre del servidor</translation>
    </message>
    <message>
        <source>The server answered %1</source>
        <translation>El servidor respondió %1</translation>
    </message>
    <message>
        <source>The video page could not be read</source>
        <translation>No se pudo leer la página de vídeo</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
</context>
</TS>
