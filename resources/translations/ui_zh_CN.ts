<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Marrowvale</source>
        <translation>关于 Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale 下载管理器</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Marrowvale home page</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Marrowvale 主页</translation>
    </message>
    <message>
        <source>Marrowvale chat room</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Marrowvale 聊天室</translation>
    </message>
    <message>
        <source>Marrowvale on social media</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Marrowvale 社交媒体</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>开发者</translation>
    </message>
    <message>
        <source>Developers:</source>
        <translation>开发者：</translation>
    </message>
    <message>
        <source>The Marrowvale team</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>The Marrowvale team</translation>
    </message>
    <message>
        <source>Special thanks to:</source>
        <translation>特别感谢：</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>译者</translation>
    </message>
    <message>
        <source>License</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>addlink_ui_tr</name>
    <message>
        <source>Enter Your Link</source>
        <translation>输入链接</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>更多选项</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>高级选项</translation>
    </message>
    <message>
        <source>Download later</source>
        <translation>稍后下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Download Link: </source>
        <translation>下载链接： </translation>
    </message>
    <message>
        <source>Change File Name: </source>
        <translation>更改文件名： </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>添加到分类： </translation>
    </message>
    <message>
        <source>Detect system proxy setting</source>
        <translation>检测系统代理设置</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP： </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation>代理用户名： </translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation>代理密码： </translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation>下载用户名和密码</translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation>下载用户名： </translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation>下载密码： </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>下载文件夹： </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>更改下载文件夹</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>限制速度</translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation>连接数：</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>引用页： </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>请求头： </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>用户代理： </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>加载 Cookie： </translation>
    </message>
    <message>
        <source>Video Link: </source>
        <translation>视频链接： </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>音频链接： </translation>
    </message>
    <message>
        <source>Link and its options</source>
        <translation>链接及其选项</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>新文件名</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>代理地址</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>代理端口</translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>代理用户名</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>代理密码</translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation>下载用户名</translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>下载密码</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>速度限制</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>速度限制的单位</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;文件名&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;大小&lt;/b&gt;： </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale 下载管理器</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;下载完成！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;链接&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;保存为&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  打开文件  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>打开下载文件夹</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   确定   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>不再显示此消息。</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>保存为</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Log File:</source>
        <translation>日志文件：</translation>
    </message>
    <message>
        <source>Marrowvale Log</source>
        <translation>Marrowvale 日志</translation>
    </message>
    <message>
        <source>Older lines are not shown.</source>
        <translation>较早的行未显示。</translation>
    </message>
    <message>
        <source>Show older lines</source>
        <translation>显示较早的行</translation>
    </message>
    <message>
        <source>Clear log messages</source>
        <translation>清除日志</translation>
    </message>
    <message>
        <source>Refresh log messages</source>
        <translation>刷新日志</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>报告问题</translation>
    </message>
    <message>
        <source>Copy selected to clipboard</source>
        <translation>复制所选内容</translation>
    </message>
    <message>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>日志消息</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Size: </source>
        <translation>大小： </translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;此链接之前已添加过！确定要再次添加吗？&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>下载开始</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>下载已计划</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>将所选下载发送到</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>发送到</translation>
    </message>
    <message>
        <source>Add to </source>
        <translation>添加到 </translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>部分项目未能成功转移！</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>请先停止下载。</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>请先停止所有下载！</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>操作未成功。</translation>
    </message>
    <message>
        <source>Aria2 disconnected!</source>
        <translation>Aria2 已断开连接！</translation>
    </message>
    <message>
        <source>Aria2 did not respond</source>
        <translation>Aria2 没有响应</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>请继续以下分类： </translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect!be patient!</source>
        <translation>Marrowvale 正在尝试连接！请耐心等待！</translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation>Aria2 没有响应！</translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation>请重试！</translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>视频查找正在进行下载！</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>请耐心等待！</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>请停止以下分类： </translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation>Marrowvale 正在尝试连接！请耐心等待！</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>请重试。</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>操作未成功！</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>请先停止以下分类： </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>请先停止以下下载： </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>操作未成功！请先停止以下分类： </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>请先停止以下下载： </translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;是否继续？&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;此操作将从硬盘中删除已下载的文件&lt;br&gt;且无法恢复！&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>操作未成功！必须先完成以下下载： </translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>已完成！</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>就绪...</translation>
    </message>
    <message>
        <source>Aria2 didn&apos;t respond! be patient! Marrowvale tries again in 2 seconds!</source>
        <translation>Aria2 没有响应！请耐心等待！Marrowvale 将在 2 秒后重试！</translation>
    </message>
    <message>
        <source>Marrowvale can not connect to Aria2</source>
        <translation>Marrowvale 无法连接到 Aria2</translation>
    </message>
    <message>
        <source>Check your network &amp; Restart Marrowvale</source>
        <translation>请检查网络并重新启动 Marrowvale</translation>
    </message>
    <message>
        <source>Restart Marrowvale</source>
        <translation>重新启动 Marrowvale</translation>
    </message>
    <message>
        <source>Reconnecting Aria2...</source>
        <translation>正在重新连接 Aria2...</translation>
    </message>
    <message>
        <source>Marrowvale reconnected aria2 successfully</source>
        <translation>Marrowvale 已成功重新连接 aria2</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>输入队列名称：</translation>
    </message>
    <message>
        <source>&lt;/b&gt;&quot; already exists!</source>
        <translation>&lt;/b&gt;&quot; 已存在！</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from </source>
        <translation>&lt;b&gt;&lt;center&gt;此操作会将此队列中的所有下载项&lt;br&gt;从 </translation>
    </message>
    <message>
        <source> list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation> 列表中移除！&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;抱歉！无法移除默认队列！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>隐藏选项</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>显示选项</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;链接&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;已下载&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;传输速率&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;预计剩余时间&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;连接数&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;状态&lt;/b&gt;： </translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale 下载管理器</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>错误： </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>磁盘空间不足！</translation>
    </message>
    <message>
        <source>Please change the temporary download folder</source>
        <translation>请更改临时下载文件夹</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>下载已停止</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>错误 - </translation>
    </message>
    <message>
        <source>Marrowvale is shutting down</source>
        <translation>Marrowvale 即将关机</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>系统将在 20 秒后关闭</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source> is not installed!</source>
        <translation> 未安装！</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>ffmpeg 未安装！</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>可用空间不足：</translation>
    </message>
    <message>
        <source>an error occured</source>
        <translation>发生错误</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>混流错误</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>最小化到系统托盘</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>显示主窗口</translation>
    </message>
    <message>
        <source>Marrowvale</source>
        <translation>Marrowvale</translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>队列已停止！</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>队列已完成！</translation>
    </message>
    <message>
        <source>Please enter root password:</source>
        <translation>请输入 root 密码：</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Wrong Password!
Please try again.</source>
        <translation>密码错误！
请重试。</translation>
    </message>
    <message>
        <source>Error... aria2c did not start or does not answer: is aria2 installed?</source>
        <translation>错误... aria2c 未能启动或没有响应：是否已安装 aria2？</translation>
    </message>
    <message>
        <source>Damaged download list</source>
        <translation>下载列表已损坏</translation>
    </message>
    <message>
        <source>Marrowvale could not read its download list and starts with an empty one. The damaged file is kept as %1.</source>
        <translation>Marrowvale 无法读取下载列表，将以空列表启动。损坏的文件已保存为 %1。</translation>
    </message>
    <message>
        <source>No space left in the temporary download folder %1</source>
        <translation>临时下载文件夹 %1 中已没有剩余空间</translation>
    </message>
    <message>
        <source>The server sent a web page instead of the file</source>
        <translation>服务器发送的是网页而不是文件</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source> downloaded</source>
        <translation> 已下载</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;视频文件状态： &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;音频文件状态： &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>未激活</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>已开始</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;状态： &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;混流状态： &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links</source>
        <translation>查找视频链接</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc...</source>
        <translation>从 Youtube、Vimeo 等网站下载视频或音频...</translation>
    </message>
    <message>
        <source>Stop all active downloads</source>
        <translation>停止所有活动的下载</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>First try date</source>
        <translation>首次尝试日期</translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation>最后尝试日期</translation>
    </message>
    <message>
        <source>Download status</source>
        <translation>下载状态</translation>
    </message>
    <message>
        <source>Show system tray icon</source>
        <translation>显示系统托盘图标</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>显示/隐藏系统托盘图标</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>显示菜单栏</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>显示侧边栏</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>最小化到系统托盘</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>添加新的下载链接</translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation>从文本文件导入链接</translation>
    </message>
    <message>
        <source>Create a Text file and put links in it.line by line!</source>
        <translation>创建一个文本文件，每行放一个链接！</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>继续下载</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>暂停下载</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>停止下载</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>停止/取消下载</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open download folder</source>
        <translation>打开下载文件夹</translation>
    </message>
    <message>
        <source>Open default download folder</source>
        <translation>打开默认下载文件夹</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Clear download list</source>
        <translation>清空下载列表</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>清除下载列表中的所有项目</translation>
    </message>
    <message>
        <source>Remove selected downloads from list</source>
        <translation>从列表中移除所选下载</translation>
    </message>
    <message>
        <source>Remove selected downloads form list</source>
        <translation>从列表中移除所选下载</translation>
    </message>
    <message>
        <source>Delete selected download files</source>
        <translation>删除所选下载的文件</translation>
    </message>
    <message>
        <source>move selected download files to another folder</source>
        <translation>将所选下载的文件移动到其他文件夹</translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation>新建队列</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>新建下载队列</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>移除此队列</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>启动此队列</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>停止此队列</translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation>上移所选项目</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>将当前所选项目上移一行</translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation>下移所选项目</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>将当前所选项目下移一行</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>报告问题</translation>
    </message>
    <message>
        <source>Check for newer version</source>
        <translation>检查新版本</translation>
    </message>
    <message>
        <source>Check for newer release</source>
        <translation>检查更新的发行版</translation>
    </message>
    <message>
        <source>Show log file</source>
        <translation>显示日志文件</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>下载(&amp;D)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>队列(&amp;Q)</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>视频查找(&amp;I)</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>视频查找</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale 下载管理器</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>隐藏选项</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>先下载列表
底部的项目</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>限制速度</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>下载完成后</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>保持系统唤醒！</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;此选项可阻止系统进入睡眠。如果电源管理器会自动挂起系统，则需要启用此选项。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接数</translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation>传输速率</translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation>预计剩余时间</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>start muxing</source>
        <translation>开始混流</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>分类列表</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>下载列表</translation>
    </message>
    <message>
        <source>Queue start time</source>
        <translation>队列开始时间</translation>
    </message>
    <message>
        <source>Queue end time</source>
        <translation>队列结束时间</translation>
    </message>
    <message>
        <source>Speed limit of the queue</source>
        <translation>队列的速度限制</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>速度限制的单位</translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation>应用速度限制</translation>
    </message>
    <message>
        <source>Action after the queue</source>
        <translation>队列完成后的操作</translation>
    </message>
    <message>
        <source>Apply the action after the queue</source>
        <translation>应用队列完成后的操作</translation>
    </message>
    <message>
        <source>No keyring is available: passwords are kept for this session only</source>
        <translation>没有可用的密钥环：密码仅在本次会话中保留</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Aria2 disconnected!</source>
        <translation>Aria2 已断开连接！</translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation>Marrowvale 正在尝试连接！请耐心等待！</translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation>Aria2 没有响应！</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>请重试。</translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation>请重试！</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale 下载管理器</translation>
    </message>
    <message>
        <source>Download details</source>
        <translation>下载详情</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>下载信息</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>下载选项</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>下载进度</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Resume the download</source>
        <translation>继续下载</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Pause the download</source>
        <translation>暂停下载</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>停止下载</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>链接：</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>状态： </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>已下载：</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>传输速率： </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>预计剩余时间：</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>连接数： </translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>限制速度</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>速度限制</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>速度限制的单位</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation>应用速度限制</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>下载完成后</translation>
    </message>
    <message>
        <source>Action after download</source>
        <translation>下载完成后的操作</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Apply the action after download</source>
        <translation>应用下载完成后的操作</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>The settings cannot be written: %1</source>
        <translation>无法写入设置：%1</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>音量 : </translation>
    </message>
    <message>
        <source>Open f</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Select aria2 path</source>
        <translation>选择 aria2 路径</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;此快捷键已被使用！请换一个！&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an acceptable number.</source>
        <translation>%1：“%2”不是可接受的数字。</translation>
    </message>
    <message>
        <source>Another program listens on port %1: choose another RPC port number.</source>
        <translation>另一个程序正在监听端口 %1：请选择其他 RPC 端口号。</translation>
    </message>
    <message>
        <source>Aria2 path: &quot;%1&quot; is not an executable file.</source>
        <translation>Aria2 路径：“%1”不是可执行文件。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is missing and cannot be made, or cannot be written.</source>
        <translation>%1：“%2”不存在且无法创建，或不可写入。</translation>
    </message>
    <message>
        <source>The download folder and the temporary download folder must differ.</source>
        <translation>下载文件夹与临时下载文件夹必须不同。</translation>
    </message>
    <message>
        <source>Restart Marrowvale!</source>
        <translation>请重启 Marrowvale！</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Marrowvale Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Marrowvale&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;请重启 Marrowvale！&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;部分更改将在重启 Marrowvale 后生效&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Marrowvale could not be added to the programs that run at startup.</source>
        <translation>无法将 Marrowvale 添加到开机启动的程序中。</translation>
    </message>
    <message>
        <source>Marrowvale could not be removed from the programs that run at startup.</source>
        <translation>无法将 Marrowvale 从开机启动的程序中移除。</translation>
    </message>
    <message>
        <source>%1 stayed where it is: its download started meanwhile.</source>
        <translation>%1 留在原处：其下载已在此期间开始。</translation>
    </message>
    <message>
        <source>%1 stayed where it is: %2 already holds a file of that name.</source>
        <translation>%1 留在原处：%2 中已有同名文件。</translation>
    </message>
    <message>
        <source>%1 stayed where it is: it could not be moved to %2.</source>
        <translation>%1 留在原处：无法移动到 %2。</translation>
    </message>
    <message>
        <source>The files of the last folder change are still moving.</source>
        <translation>上次更改文件夹的文件仍在移动中。</translation>
    </message>
    <message>
        <source>Stop this queue before changing the temporary download folder: %1</source>
        <translation>更改临时下载文件夹前，请先停止此队列：%1</translation>
    </message>
    <message>
        <source>Stop this download before changing the temporary download folder: %1</source>
        <translation>更改临时下载文件夹前，请先停止此下载：%1</translation>
    </message>
    <message>
        <source>Folder change</source>
        <translation>更改文件夹</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Minimize main window to the tray icon</source>
        <translation>将主窗口最小化到托盘图标</translation>
    </message>
    <message>
        <source>Remove download items</source>
        <translation>移除下载项</translation>
    </message>
    <message>
        <source>Delete download items</source>
        <translation>删除下载项</translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation>上移所选项</translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation>下移所选项</translation>
    </message>
    <message>
        <source>Add new download link</source>
        <translation>添加新下载链接</translation>
    </message>
    <message>
        <source>Add new Video link</source>
        <translation>添加新视频链接</translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation>从文本文件导入链接</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>尝试次数： </translation>
    </message>
    <message>
        <source>Wait between retries (seconds): </source>
        <translation>重试间隔（秒）： </translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>超时（秒）： </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>连接数： </translation>
    </message>
    <message>
        <source>RPC port number: </source>
        <translation>RPC 端口号： </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>大小： </translation>
    </message>
    <message>
        <source>Maximum number of links to capture</source>
        <translation>最多捕获的链接数</translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>下载文件夹： </translation>
    </message>
    <message>
        <source>Temporary Download Folder: </source>
        <translation>临时下载文件夹： </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Wait between every downloads in queue</source>
        <translation>队列中各下载之间的等待</translation>
    </message>
    <message>
        <source>Aria2 path</source>
        <translation>Aria2 路径</translation>
    </message>
    <message>
        <source>Change Aria2 path</source>
        <translation>更改 Aria2 路径</translation>
    </message>
    <message>
        <source>Change the download folder</source>
        <translation>更改下载文件夹</translation>
    </message>
    <message>
        <source>Change the temporary download folder</source>
        <translation>更改临时下载文件夹</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>下载选项</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set number of tries if download failed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;下载失败时的尝试次数。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the seconds to wait between retries. Download manager will  retry  downloads  when  the  HTTP  server  returns  a  503 response.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;重试之间等待的秒数。HTTP 服务器返回 503 时下载管理器会重试。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set timeout in seconds. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;超时秒数。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Using multiple connections can help speed up your download.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;多个连接有助于加快下载。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt; Specify a port number for JSON-RPC/XML-RPC server to listen to. Possible Values: 1024 - 65535 Default: 6801 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt; JSON-RPC/XML-RPC 服务器监听的端口号。可选值：1024 - 65535，默认：6801 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wait between every downloads in queue:</source>
        <translation>队列中各下载之间的等待：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Format HH:MM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;格式 HH:MM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Change Aria2 default path</source>
        <translation>更改 Aria2 默认路径</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attention: Wrong path may have caused problem! Do it carefully or don&apos;t change default setting!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;注意：错误的路径可能导致问题！请谨慎修改，或保留默认设置！&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos,... in default download folder</source>
        <translation>在默认下载文件夹中为音乐、视频等创建子文件夹</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Enable notification sounds</source>
        <translation>启用通知声音</translation>
    </message>
    <message>
        <source>Volume: </source>
        <translation>音量： </translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>通知类型： </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>系统通知</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>Qt 通知</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>样式： </translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>配色方案： </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>图标： </translation>
    </message>
    <message>
        <source>Toolbar&apos;s icons size: </source>
        <translation>工具栏图标大小： </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>字体： </translation>
    </message>
    <message>
        <source>Start Marrowvale in system tray, If browser is executed.</source>
        <translation>由浏览器启动时，Marrowvale 在系统托盘中启动。</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>点击关闭按钮时隐藏主窗口。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This feature may not work in your operating system.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;此功能在您的操作系统中可能无效。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable system tray icon.</source>
        <translation>启用系统托盘图标。</translation>
    </message>
    <message>
        <source>Show download complete dialog when download has finished.</source>
        <translation>下载完成时显示完成对话框。</translation>
    </message>
    <message>
        <source>Show menubar.</source>
        <translation>显示菜单栏。</translation>
    </message>
    <message>
        <source>Show side panel.</source>
        <translation>显示侧边栏。</translation>
    </message>
    <message>
        <source>Show download&apos;s progress window</source>
        <translation>显示下载进度窗口</translation>
    </message>
    <message>
        <source>Run Marrowvale at startup</source>
        <translation>开机时运行 Marrowvale</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>保持系统唤醒！</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;此选项可防止系统休眠。如果电源管理会自动挂起系统，则需要启用。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Columns customization</source>
        <translation>自定义列</translation>
    </message>
    <message>
        <source>Show this columns:</source>
        <translation>显示这些列：</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接数</translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation>传输速率</translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation>预计剩余时间</translation>
    </message>
    <message>
        <source>First try date</source>
        <translation>首次尝试日期</translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation>最后尝试日期</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>视频查找器选项</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>最多捕获的链接数：&lt;br/&gt;&lt;small&gt;（浏览器一次发送多个视频链接时）&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>请按新的按键</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The file is a folder.</source>
        <translation>该文件是一个文件夹。</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>该文件不是普通文件。</translation>
    </message>
    <message>
        <source>The file is larger than 64 MiB, so it was not read.</source>
        <translation>该文件大于 64 MiB，因此未读取。</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>无法打开该文件。</translation>
    </message>
    <message>
        <source>The file holds no links.</source>
        <translation>该文件不包含任何链接。</translation>
    </message>
    <message>
        <source>None of the links can be downloaded.</source>
        <translation>所有链接均无法下载。</translation>
    </message>
    <message>
        <source>not links: %1</source>
        <translation>非链接：%1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>too long: %1</source>
        <translation>过长：%1</translation>
    </message>
    <message>
        <source>Skipped lines: %1 (%2).</source>
        <translation>跳过的行：%1（%2）。</translation>
    </message>
    <message>
        <source>Skipped links: %1 (%2).</source>
        <translation>跳过的链接：%1（%2）。</translation>
    </message>
    <message>
        <source>Repeated links unticked: %1.</source>
        <translation>已取消勾选的重复链接：%1。</translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation>新建队列</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>Marrowvale 下载管理器</translation>
    </message>
    <message>
        <source>Links and download options</source>
        <translation>链接和下载选项</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>下载选项</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Add the ticked links</source>
        <translation>添加勾选的链接</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close without adding</source>
        <translation>关闭且不添加</translation>
    </message>
    <message>
        <source>Links to add</source>
        <translation>要添加的链接</translation>
    </message>
    <message>
        <source>Lines that gave no link</source>
        <translation>未得到链接的行</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Tick every link</source>
        <translation>勾选所有链接</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>Untick every link</source>
        <translation>取消勾选所有链接</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>添加到队列： </translation>
    </message>
    <message>
        <source>Queue that receives the links</source>
        <translation>接收这些链接的队列</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>代理地址</translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation>代理用户名： </translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>代理用户名</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>代理端口</translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation>代理密码： </translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>代理密码</translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation>下载用户名和密码</translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation>下载用户名： </translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation>下载用户名</translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation>下载密码： </translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>下载密码</translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>下载文件夹： </translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>下载文件夹</translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>更改下载文件夹</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>选择下载文件夹</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>限制速度</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>速度限制</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>速度限制的单位</translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation>连接数：</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>连接数</translation>
    </message>
</context>
<context>
    <name>update_src_ui_tr</name>
    <message>
        <source>Check for new update</source>
        <translation>检查新更新</translation>
    </message>
    <message>
        <source>A newer Marrowvale release is available</source>
        <translation>有更新的 Marrowvale 版本可用</translation>
    </message>
    <message>
        <source>Latest version is installed :)</source>
        <translation>已安装最新版本 :)</translation>
    </message>
    <message>
        <source>You are using beta version</source>
        <translation>您正在使用测试版</translation>
    </message>
    <message>
        <source>An error occured while checking for updates.</source>
        <translation>检查更新时出错。</translation>
    </message>
    <message>
        <source>Checking for newer version</source>
        <translation>正在检查新版本</translation>
    </message>
    <message>
        <source>The newest is the best , We recommend to update Marrowvale</source>
        <translation>最新的就是最好的，我们建议您更新 Marrowvale</translation>
    </message>
    <message>
        <source>This is Marrowvale Download Manager version %1</source>
        <translation>这是 Marrowvale 下载管理器 %1 版</translation>
    </message>
    <message>
        <source>Release page</source>
        <translation>发布页面</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;视频文件状态： &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;音频文件状态： &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;混流状态： &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>Video Finder</source>
        <translation>视频查找</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>正在获取媒体信息...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>时长 </translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>获取媒体列表</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>选择格式</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>高级选项</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>视频格式：</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>音频格式：</translation>
    </message>
    <message>
        <source>The page offers no format that can be downloaded directly.</source>
        <translation>该页面没有可直接下载的格式。</translation>
    </message>
    <message>
        <source>The search was stopped.</source>
        <translation>搜索已停止。</translation>
    </message>
    <message>
        <source>The program that reads video pages (yt-dlp) does not work here</source>
        <translation>读取视频页面的程序 (yt-dlp) 在此无法运行</translation>
    </message>
    <message>
        <source>The server did not answer in time</source>
        <translation>服务器未及时响应</translation>
    </message>
    <message>
        <source>No video was found on this page</source>
        <translation>此页面上未找到视频</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>服务器的证书不受信任</translation>
    </message>
    <message>
        <source>The server refused the connection</source>
        <translation>服务器拒绝了连接</translation>
    </message>
    <message>
        <source>The server&apos;s name could not be found</source>
        <translation>找不到服务器的名称</translation>
    </message>
    <message>
        <source>The server answered %1</source>
        <translation>服务器返回 %1</translation>
    </message>
    <message>
        <source>The video page could not be read</source>
        <translation>无法读取视频页面</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
</context>
</TS>
