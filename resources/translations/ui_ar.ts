<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en_US">
<context>
    <name>addlink_ui_tr</name>
    <message>
        <source>Enter Your Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Link: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change File Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect system proxy setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Link: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link and its options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aria2 disconnected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aria2 did not respond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect!be patient!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aria2 didn&apos;t respond! be patient! Marrowvale tries again in 2 seconds!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marrowvale can not connect to Aria2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your network &amp; Restart Marrowvale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Marrowvale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting Aria2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marrowvale reconnected aria2 successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/b&gt;&quot; already exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please change the temporary download folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marrowvale is shutting down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is not installed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an error occured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marrowvale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter root password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Password!
Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source> downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Video Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop all active downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First try date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show system tray icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a Text file and put links in it.line by line!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open download folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open default download folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear download list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected downloads from list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected downloads form list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected download files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move selected download files to another folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for newer version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for newer release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start muxing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue end time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed limit of the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action after the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply the action after the queue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Aria2 disconnected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume the download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause the download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action after download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply the action after download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The file is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than 64 MiB, so it was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no links.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the links can be downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not links: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too long: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped lines: %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped links: %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeated links unticked: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links and download options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the ticked links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close without adding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines that gave no link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick every link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untick every link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue that receives the links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>Video Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
