<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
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
    <name>setting_ui_tr</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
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
</context>
</TS>
