<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Marrowvale</source>
        <translation>حول Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>مدير التنزيلات Marrowvale</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Marrowvale home page</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>الصفحة الرئيسية لـ Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale chat room</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>غرفة دردشة Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale on social media</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Marrowvale على وسائل التواصل الاجتماعي</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>المطورون</translation>
    </message>
    <message>
        <source>Developers:</source>
        <translation>المطورون:</translation>
    </message>
    <message>
        <source>The Marrowvale team</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>The Marrowvale team</translation>
    </message>
    <message>
        <source>Special thanks to:</source>
        <translation>شكر خاص إلى:</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>المترجمون</translation>
    </message>
    <message>
        <source>License</source>
        <translation>الترخيص</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>addlink_ui_tr</name>
    <message>
        <source>Enter Your Link</source>
        <translation>أدخل الرابط</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>خيارات إضافية</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>خيارات متقدمة</translation>
    </message>
    <message>
        <source>Download later</source>
        <translation>التنزيل لاحقًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Download Link: </source>
        <translation>رابط التنزيل: </translation>
    </message>
    <message>
        <source>Change File Name: </source>
        <translation>تغيير اسم الملف: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>إضافة إلى الفئة: </translation>
    </message>
    <message>
        <source>Detect system proxy setting</source>
        <translation>اكتشاف إعداد الوكيل في النظام</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation>اسم مستخدم الوكيل: </translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation>كلمة مرور الوكيل: </translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation>اسم المستخدم وكلمة المرور للتنزيل</translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation>اسم مستخدم التنزيل: </translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation>كلمة مرور التنزيل: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>مجلد التنزيل: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>تغيير مجلد التنزيل</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>وقت البدء</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>وقت الانتهاء</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>تحديد السرعة</translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation>عدد الاتصالات:</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>المُحيل: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>الترويسة: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>وكيل المستخدم: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>تحميل ملفات تعريف الارتباط: </translation>
    </message>
    <message>
        <source>Video Link: </source>
        <translation>رابط الفيديو: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>رابط الصوت: </translation>
    </message>
    <message>
        <source>Link and its options</source>
        <translation>الرابط وخياراته</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>اسم الملف الجديد</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>عنوان الوكيل</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>منفذ الوكيل</translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>اسم مستخدم الوكيل</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>كلمة مرور الوكيل</translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation>اسم مستخدم التنزيل</translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>كلمة مرور التنزيل</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>وقت البدء</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>وقت الانتهاء</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>حد السرعة</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>وحدة حد السرعة</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;اسم الملف&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;الحجم&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>مدير التنزيلات Marrowvale</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;اكتمل التنزيل!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;الرابط&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;حفظ باسم&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  فتح الملف  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>فتح مجلد التنزيل</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   موافق   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>لا تعرض هذه الرسالة مرة أخرى.</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Log File:</source>
        <translation>ملف السجل:</translation>
    </message>
    <message>
        <source>Marrowvale Log</source>
        <translation>سجل Marrowvale</translation>
    </message>
    <message>
        <source>Older lines are not shown.</source>
        <translation>الأسطر الأقدم غير معروضة.</translation>
    </message>
    <message>
        <source>Show older lines</source>
        <translation>عرض الأسطر الأقدم</translation>
    </message>
    <message>
        <source>Clear log messages</source>
        <translation>مسح السجل</translation>
    </message>
    <message>
        <source>Refresh log messages</source>
        <translation>تحديث السجل</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>الإبلاغ عن مشكلة</translation>
    </message>
    <message>
        <source>Copy selected to clipboard</source>
        <translation>نسخ المحدد</translation>
    </message>
    <message>
        <source>close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>رسائل السجل</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Size: </source>
        <translation>الحجم: </translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;سبقت إضافة هذا الرابط! هل أنت متأكد من أنك تريد إضافته مرة أخرى؟&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>بدأ التنزيل</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>جُدول التنزيل</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>إرسال التنزيلات المحددة إلى</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>إرسال إلى</translation>
    </message>
    <message>
        <source>Add to </source>
        <translation>إضافة إلى </translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>الترتيب حسب</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>لم يُنقل بعض العناصر بنجاح!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>يرجى إيقاف التنزيل أولًا.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>أوقف جميع التنزيلات أولًا!</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>لم تنجح العملية.</translation>
    </message>
    <message>
        <source>Aria2 disconnected!</source>
        <translation>انقطع الاتصال بـ Aria2!</translation>
    </message>
    <message>
        <source>Aria2 did not respond</source>
        <translation>لم يستجب Aria2</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>يرجى استئناف الفئة التالية: </translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect!be patient!</source>
        <translation>يحاول Marrowvale الاتصال! يرجى الصبر!</translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation>لم يستجب Aria2!</translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation>حاول مرة أخرى!</translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>مكتشف الفيديو يُنزّله الآن!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>يرجى الصبر!</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>يرجى إيقاف الفئة التالية: </translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation>يحاول Marrowvale الاتصال! يرجى الصبر!</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>لم تنجح العملية!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>يرجى إيقاف الفئة التالية أولًا: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>أوقف التنزيل التالي أولًا: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>لم تنجح العملية! يرجى إيقاف الفئة التالية أولًا: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>يرجى إيقاف التنزيل التالي أولًا: </translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;هل تريد المتابعة؟&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;ستحذف هذه العملية الملفات المنزّلة من القرص الصلب&lt;br&gt;نهائيًا!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>لم تنجح العملية! يجب أن يكتمل التنزيل التالي أولًا: </translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>النقل</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>اكتمل!</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>جاهز...</translation>
    </message>
    <message>
        <source>Aria2 didn&apos;t respond! be patient! Marrowvale tries again in 2 seconds!</source>
        <translation>لم يستجب Aria2! يرجى الصبر! سيحاول Marrowvale مجددًا بعد 2 ثانية!</translation>
    </message>
    <message>
        <source>Marrowvale can not connect to Aria2</source>
        <translation>لا يستطيع Marrowvale الاتصال بـ Aria2</translation>
    </message>
    <message>
        <source>Check your network &amp; Restart Marrowvale</source>
        <translation>تحقق من الشبكة وأعد تشغيل Marrowvale</translation>
    </message>
    <message>
        <source>Restart Marrowvale</source>
        <translation>إعادة تشغيل Marrowvale</translation>
    </message>
    <message>
        <source>Reconnecting Aria2...</source>
        <translation>إعادة الاتصال بـ Aria2...</translation>
    </message>
    <message>
        <source>Marrowvale reconnected aria2 successfully</source>
        <translation>أعاد Marrowvale الاتصال بـ aria2 بنجاح</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>قائمة الانتظار</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>أدخل اسم قائمة الانتظار:</translation>
    </message>
    <message>
        <source>&lt;/b&gt;&quot; already exists!</source>
        <translation>&lt;/b&gt;&quot; موجودة بالفعل!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from </source>
        <translation>&lt;b&gt;&lt;center&gt;ستزيل هذه العملية جميع عناصر التنزيل في قائمة الانتظار هذه&lt;br&gt;من قائمة </translation>
    </message>
    <message>
        <source> list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation> أيضًا!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;عذرًا! لا يمكنك إزالة قائمة الانتظار الافتراضية!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>إخفاء الخيارات</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>إظهار الخيارات</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;الرابط&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;المُنزَّل&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;معدل النقل&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;الوقت المتبقي المقدَّر&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;الاتصالات&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;الحالة&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>مدير التنزيلات Marrowvale</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>خطأ: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>مساحة القرص غير كافية!</translation>
    </message>
    <message>
        <source>Please change the temporary download folder</source>
        <translation>يرجى تغيير مجلد التنزيل المؤقت</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>توقف التنزيل</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>خطأ - </translation>
    </message>
    <message>
        <source>Marrowvale is shutting down</source>
        <translation>سيُطفئ Marrowvale</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>نظامك خلال 20 ثانية</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>اكتمل التنزيل</translation>
    </message>
    <message>
        <source> is not installed!</source>
        <translation> غير مثبّت!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>ffmpeg غير مثبّت!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>لا توجد مساحة فارغة كافية في:</translation>
    </message>
    <message>
        <source>an error occured</source>
        <translation>حدث خطأ</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>خطأ في الدمج</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>التصغير إلى علبة النظام</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>إظهار النافذة الرئيسية</translation>
    </message>
    <message>
        <source>Marrowvale</source>
        <translation>Marrowvale</translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>توقفت قائمة الانتظار!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>اكتملت قائمة الانتظار!</translation>
    </message>
    <message>
        <source>Please enter root password:</source>
        <translation>يرجى إدخال كلمة مرور root:</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Wrong Password!
Please try again.</source>
        <translation>كلمة مرور خاطئة!
يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Error... aria2c did not start or does not answer: is aria2 installed?</source>
        <translation>خطأ... لم يبدأ aria2c أو لا يستجيب: هل aria2 مثبّت؟</translation>
    </message>
    <message>
        <source>Damaged download list</source>
        <translation>قائمة تنزيلات تالفة</translation>
    </message>
    <message>
        <source>Marrowvale could not read its download list and starts with an empty one. The damaged file is kept as %1.</source>
        <translation>تعذّر على Marrowvale قراءة قائمة التنزيلات، فيبدأ بقائمة فارغة. حُفظ الملف التالف باسم %1.</translation>
    </message>
    <message>
        <source>No space left in the temporary download folder %1</source>
        <translation>لا توجد مساحة متبقية في مجلد التنزيل المؤقت %1</translation>
    </message>
    <message>
        <source>The server sent a web page instead of the file</source>
        <translation>أرسل الخادم صفحة ويب بدلًا من الملف</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source> downloaded</source>
        <translation> تم تنزيله</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;حالة ملف الفيديو: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;حالة ملف الصوت: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>غير نشط</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>نشط</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>بدأ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;الحالة: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;حالة الدمج: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links</source>
        <translation>البحث عن روابط الفيديو</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc...</source>
        <translation>تنزيل الفيديو أو الصوت من Youtube وVimeo وغيرها...</translation>
    </message>
    <message>
        <source>Stop all active downloads</source>
        <translation>إيقاف جميع التنزيلات النشطة</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <source>First try date</source>
        <translation>تاريخ المحاولة الأولى</translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation>تاريخ المحاولة الأخيرة</translation>
    </message>
    <message>
        <source>Download status</source>
        <translation>حالة التنزيل</translation>
    </message>
    <message>
        <source>Show system tray icon</source>
        <translation>إظهار الأيقونة في علبة النظام</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>إظهار/إخفاء أيقونة علبة النظام</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>إظهار شريط القوائم</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>إظهار اللوحة الجانبية</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>التصغير إلى علبة النظام</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>إضافة رابط تنزيل جديد</translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation>استيراد الروابط من ملف نصي</translation>
    </message>
    <message>
        <source>Create a Text file and put links in it.line by line!</source>
        <translation>أنشئ ملفًا نصيًا وضع فيه الروابط، رابطًا في كل سطر!</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>استئناف التنزيل</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>إيقاف التنزيل مؤقتًا</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>إيقاف التنزيل</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>إيقاف/إلغاء التنزيل</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>فتح الملف</translation>
    </message>
    <message>
        <source>Open download folder</source>
        <translation>فتح مجلد التنزيل</translation>
    </message>
    <message>
        <source>Open default download folder</source>
        <translation>فتح مجلد التنزيل الافتراضي</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Clear download list</source>
        <translation>مسح قائمة التنزيلات</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>مسح جميع العناصر في قائمة التنزيلات</translation>
    </message>
    <message>
        <source>Remove selected downloads from list</source>
        <translation>إزالة التنزيلات المحددة من القائمة</translation>
    </message>
    <message>
        <source>Remove selected downloads form list</source>
        <translation>إزالة التنزيلات المحددة من القائمة</translation>
    </message>
    <message>
        <source>Delete selected download files</source>
        <translation>حذف ملفات التنزيل المحددة</translation>
    </message>
    <message>
        <source>move selected download files to another folder</source>
        <translation>نقل ملفات التنزيل المحددة إلى مجلد آخر</translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation>إنشاء قائمة انتظار جديدة</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>إنشاء قائمة انتظار تنزيل جديدة</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>إزالة قائمة الانتظار هذه</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>بدء قائمة الانتظار هذه</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>إيقاف قائمة الانتظار هذه</translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation>نقل العناصر المحددة لأعلى</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>نقل العناصر المحددة حاليًا صفًا واحدًا لأعلى</translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation>نقل العناصر المحددة لأسفل</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>نقل العناصر المحددة حاليًا صفًا واحدًا لأسفل</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>الإبلاغ عن مشكلة</translation>
    </message>
    <message>
        <source>Check for newer version</source>
        <translation>التحقق من وجود إصدار أحدث</translation>
    </message>
    <message>
        <source>Check for newer release</source>
        <translation>التحقق من وجود إصدار أحدث</translation>
    </message>
    <message>
        <source>Show log file</source>
        <translation>عرض ملف السجل</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;تنزيل</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>&amp;قائمة الانتظار</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>قائمة الانتظار</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>م&amp;كتشف الفيديو</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>مكتشف الفيديو</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>مدير التنزيلات Marrowvale</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>الترتيب حسب</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>إخفاء الخيارات</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>وقت البدء</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>وقت الانتهاء</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>تنزيل أسفل
 القائمة أولًا</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>تحديد السرعة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>بعد التنزيل</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>إيقاف التشغيل</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>إبقاء النظام مستيقظًا!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يمنع هذا الخيار النظام من الدخول في وضع السكون. وهو ضروري إذا كان مدير الطاقة يعلّق النظام تلقائيًا. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>المُنزَّل</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>النسبة المئوية</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation>معدل النقل</translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation>الوقت المتبقي المقدَّر</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>start muxing</source>
        <translation>بدء الدمج</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>القائمة الرئيسية</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>قائمة التنزيلات</translation>
    </message>
    <message>
        <source>Queue start time</source>
        <translation>وقت بدء قائمة الانتظار</translation>
    </message>
    <message>
        <source>Queue end time</source>
        <translation>وقت انتهاء قائمة الانتظار</translation>
    </message>
    <message>
        <source>Speed limit of the queue</source>
        <translation>حد سرعة قائمة الانتظار</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>وحدة حد السرعة</translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation>تطبيق حد السرعة</translation>
    </message>
    <message>
        <source>Action after the queue</source>
        <translation>الإجراء بعد قائمة الانتظار</translation>
    </message>
    <message>
        <source>Apply the action after the queue</source>
        <translation>تطبيق الإجراء بعد قائمة الانتظار</translation>
    </message>
    <message>
        <source>No keyring is available: passwords are kept for this session only</source>
        <translation>لا تتوفر حلقة مفاتيح: تُحفظ كلمات المرور لهذه الجلسة فقط</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Aria2 disconnected!</source>
        <translation>انقطع الاتصال بـ Aria2!</translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation>يحاول Marrowvale الاتصال! يرجى الصبر!</translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation>لم يستجب Aria2!</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation>حاول مرة أخرى!</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>مدير التنزيلات Marrowvale</translation>
    </message>
    <message>
        <source>Download details</source>
        <translation>تفاصيل التنزيل</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>معلومات التنزيل</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>خيارات التنزيل</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>تقدم التنزيل</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Resume the download</source>
        <translation>استئناف التنزيل</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Pause the download</source>
        <translation>إيقاف التنزيل مؤقتًا</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>إيقاف التنزيل</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>الرابط:</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>الحالة: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>المُنزَّل:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>معدل النقل: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>الوقت المتبقي المقدَّر:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>عدد الاتصالات: </translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>تحديد السرعة</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>حد السرعة</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>وحدة حد السرعة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation>تطبيق حد السرعة</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>بعد التنزيل</translation>
    </message>
    <message>
        <source>Action after download</source>
        <translation>الإجراء بعد التنزيل</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>إيقاف التشغيل</translation>
    </message>
    <message>
        <source>Apply the action after download</source>
        <translation>تطبيق الإجراء بعد التنزيل</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>The settings cannot be written: %1</source>
        <translation>لا يمكن كتابة الإعدادات: %1</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>مستوى الصوت : </translation>
    </message>
    <message>
        <source>Open f</source>
        <translation>فتح مجلد</translation>
    </message>
    <message>
        <source>Select aria2 path</source>
        <translation>اختر مسار aria2</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>تحذير!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;هذا الاختصار مستخدم من قبل! استخدم اختصارًا آخر!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an acceptable number.</source>
        <translation>%1: «%2» ليس رقمًا مقبولًا.</translation>
    </message>
    <message>
        <source>Another program listens on port %1: choose another RPC port number.</source>
        <translation>برنامج آخر يستمع على المنفذ %1: اختر رقم منفذ RPC آخر.</translation>
    </message>
    <message>
        <source>Aria2 path: &quot;%1&quot; is not an executable file.</source>
        <translation>مسار Aria2: «%1» ليس ملفًا تنفيذيًا.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is missing and cannot be made, or cannot be written.</source>
        <translation>%1: «%2» غير موجود ولا يمكن إنشاؤه، أو لا يمكن الكتابة فيه.</translation>
    </message>
    <message>
        <source>The download folder and the temporary download folder must differ.</source>
        <translation>يجب أن يختلف مجلد التنزيل عن مجلد التنزيل المؤقت.</translation>
    </message>
    <message>
        <source>Restart Marrowvale!</source>
        <translation>أعد تشغيل Marrowvale!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Marrowvale Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Marrowvale&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;يرجى إعادة تشغيل Marrowvale!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;بعض التغييرات تسري بعد إعادة تشغيل Marrowvale&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Marrowvale could not be added to the programs that run at startup.</source>
        <translation>تعذّرت إضافة Marrowvale إلى البرامج التي تعمل عند بدء التشغيل.</translation>
    </message>
    <message>
        <source>Marrowvale could not be removed from the programs that run at startup.</source>
        <translation>تعذّرت إزالة Marrowvale من البرامج التي تعمل عند بدء التشغيل.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: its download started meanwhile.</source>
        <translation>بقي %1 في مكانه: بدأ تنزيله في هذه الأثناء.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: %2 already holds a file of that name.</source>
        <translation>بقي %1 في مكانه: يحتوي %2 بالفعل على ملف بهذا الاسم.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: it could not be moved to %2.</source>
        <translation>بقي %1 في مكانه: تعذّر نقله إلى %2.</translation>
    </message>
    <message>
        <source>The files of the last folder change are still moving.</source>
        <translation>لا تزال ملفات آخر تغيير للمجلد قيد النقل.</translation>
    </message>
    <message>
        <source>Stop this queue before changing the temporary download folder: %1</source>
        <translation>أوقف قائمة الانتظار هذه قبل تغيير مجلد التنزيل المؤقت: %1</translation>
    </message>
    <message>
        <source>Stop this download before changing the temporary download folder: %1</source>
        <translation>أوقف هذا التنزيل قبل تغيير مجلد التنزيل المؤقت: %1</translation>
    </message>
    <message>
        <source>Folder change</source>
        <translation>تغيير المجلد</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Minimize main window to the tray icon</source>
        <translation>تصغير النافذة الرئيسية إلى أيقونة الصينية</translation>
    </message>
    <message>
        <source>Remove download items</source>
        <translation>إزالة عناصر التنزيل</translation>
    </message>
    <message>
        <source>Delete download items</source>
        <translation>حذف عناصر التنزيل</translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation>نقل العناصر المحددة لأعلى</translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation>نقل العناصر المحددة لأسفل</translation>
    </message>
    <message>
        <source>Add new download link</source>
        <translation>إضافة رابط تنزيل جديد</translation>
    </message>
    <message>
        <source>Add new Video link</source>
        <translation>إضافة رابط فيديو جديد</translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation>استيراد روابط من ملف نصي</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>عدد المحاولات: </translation>
    </message>
    <message>
        <source>Wait between retries (seconds): </source>
        <translation>الانتظار بين المحاولات (ثوانٍ): </translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>المهلة (ثوانٍ): </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>عدد الاتصالات: </translation>
    </message>
    <message>
        <source>RPC port number: </source>
        <translation>رقم منفذ RPC: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>الحجم: </translation>
    </message>
    <message>
        <source>Maximum number of links to capture</source>
        <translation>أقصى عدد من الروابط لالتقاطها</translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>مجلد التنزيل: </translation>
    </message>
    <message>
        <source>Temporary Download Folder: </source>
        <translation>مجلد التنزيل المؤقت: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>الافتراضيات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Wait between every downloads in queue</source>
        <translation>الانتظار بين كل تنزيلين في الطابور</translation>
    </message>
    <message>
        <source>Aria2 path</source>
        <translation>مسار Aria2</translation>
    </message>
    <message>
        <source>Change Aria2 path</source>
        <translation>تغيير مسار Aria2</translation>
    </message>
    <message>
        <source>Change the download folder</source>
        <translation>تغيير مجلد التنزيل</translation>
    </message>
    <message>
        <source>Change the temporary download folder</source>
        <translation>تغيير مجلد التنزيل المؤقت</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>الاختصارات</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>خيارات التنزيل</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set number of tries if download failed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;عدد المحاولات إذا فشل التنزيل.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the seconds to wait between retries. Download manager will  retry  downloads  when  the  HTTP  server  returns  a  503 response.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;الثواني بين المحاولات. يعيد مدير التنزيل المحاولة عندما يرد خادم HTTP بالرمز 503.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set timeout in seconds. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;المهلة بالثواني. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Using multiple connections can help speed up your download.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;قد تسرّع الاتصالات المتعددة التنزيل.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt; Specify a port number for JSON-RPC/XML-RPC server to listen to. Possible Values: 1024 - 65535 Default: 6801 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt; رقم المنفذ الذي يستمع عليه خادم JSON-RPC/XML-RPC. القيم الممكنة: 1024 - 65535، الافتراضي: 6801 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wait between every downloads in queue:</source>
        <translation>الانتظار بين كل تنزيلين في الطابور:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Format HH:MM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;الصيغة HH:MM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Change Aria2 default path</source>
        <translation>تغيير المسار الافتراضي لـ Aria2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attention: Wrong path may have caused problem! Do it carefully or don&apos;t change default setting!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;انتبه: قد يسبب المسار الخاطئ مشكلات! غيّره بحذر أو اترك الإعداد الافتراضي!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos,... in default download folder</source>
        <translation>إنشاء مجلدات فرعية للموسيقى والفيديو... في مجلد التنزيل الافتراضي</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Enable notification sounds</source>
        <translation>تفعيل أصوات الإشعارات</translation>
    </message>
    <message>
        <source>Volume: </source>
        <translation>مستوى الصوت: </translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>نوع الإشعار: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>إشعار النظام</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>إشعار Qt</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>النمط: </translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>اللغة:</translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>نظام الألوان: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>الأيقونات: </translation>
    </message>
    <message>
        <source>Toolbar&apos;s icons size: </source>
        <translation>حجم أيقونات شريط الأدوات: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>الخط: </translation>
    </message>
    <message>
        <source>Start Marrowvale in system tray, If browser is executed.</source>
        <translation>تشغيل Marrowvale في صينية النظام إذا شغّله المتصفح.</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>إخفاء النافذة الرئيسية عند النقر على زر الإغلاق.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This feature may not work in your operating system.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;قد لا تعمل هذه الميزة في نظام تشغيلك.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable system tray icon.</source>
        <translation>تفعيل أيقونة صينية النظام.</translation>
    </message>
    <message>
        <source>Show download complete dialog when download has finished.</source>
        <translation>إظهار نافذة اكتمال التنزيل عند انتهائه.</translation>
    </message>
    <message>
        <source>Show menubar.</source>
        <translation>إظهار شريط القوائم.</translation>
    </message>
    <message>
        <source>Show side panel.</source>
        <translation>إظهار اللوحة الجانبية.</translation>
    </message>
    <message>
        <source>Show download&apos;s progress window</source>
        <translation>إظهار نافذة تقدم التنزيل</translation>
    </message>
    <message>
        <source>Run Marrowvale at startup</source>
        <translation>تشغيل Marrowvale عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>إبقاء النظام مستيقظًا!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يمنع هذا الخيار النظام من السكون. يلزم إذا كان مدير الطاقة يعلّق النظام تلقائيًا. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Columns customization</source>
        <translation>تخصيص الأعمدة</translation>
    </message>
    <message>
        <source>Show this columns:</source>
        <translation>إظهار هذه الأعمدة:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>المنزَّل</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>النسبة المئوية</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation>معدل النقل</translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation>الوقت المتبقي المقدَّر</translation>
    </message>
    <message>
        <source>First try date</source>
        <translation>تاريخ المحاولة الأولى</translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation>تاريخ المحاولة الأخيرة</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>خيارات باحث الفيديو</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>أقصى عدد من الروابط لالتقاطها:&lt;br/&gt;&lt;small&gt;(إذا أرسل المتصفح عدة روابط فيديو معًا)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>الاختصار</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>اضغط المفاتيح الجديدة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The file is a folder.</source>
        <translation>الملف مجلد.</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>الملف ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>The file is larger than 64 MiB, so it was not read.</source>
        <translation>الملف أكبر من 64 MiB، لذا لم تتم قراءته.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>تعذّر فتح الملف.</translation>
    </message>
    <message>
        <source>The file holds no links.</source>
        <translation>لا يحتوي الملف على أي روابط.</translation>
    </message>
    <message>
        <source>None of the links can be downloaded.</source>
        <translation>لا يمكن تنزيل أي من الروابط.</translation>
    </message>
    <message>
        <source>not links: %1</source>
        <translation>ليست روابط: %1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>غير مقروءة: %1</translation>
    </message>
    <message>
        <source>too long: %1</source>
        <translation>طويلة جدًا: %1</translation>
    </message>
    <message>
        <source>Skipped lines: %1 (%2).</source>
        <translation>الأسطر المتخطاة: %1 (%2).</translation>
    </message>
    <message>
        <source>Skipped links: %1 (%2).</source>
        <translation>الروابط المتخطاة: %1 (%2).</translation>
    </message>
    <message>
        <source>Repeated links unticked: %1.</source>
        <translation>أُلغي تحديد الروابط المكررة: %1.</translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation>إنشاء قائمة انتظار جديدة</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>مدير التنزيلات Marrowvale</translation>
    </message>
    <message>
        <source>Links and download options</source>
        <translation>الروابط وخيارات التنزيل</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>الروابط</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>خيارات التنزيل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Add the ticked links</source>
        <translation>إضافة الروابط المحددة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close without adding</source>
        <translation>إغلاق دون إضافة</translation>
    </message>
    <message>
        <source>Links to add</source>
        <translation>الروابط المراد إضافتها</translation>
    </message>
    <message>
        <source>Lines that gave no link</source>
        <translation>أسطر لم ينتج عنها رابط</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Tick every link</source>
        <translation>تحديد كل الروابط</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Untick every link</source>
        <translation>إلغاء تحديد كل الروابط</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>إضافة إلى قائمة الانتظار: </translation>
    </message>
    <message>
        <source>Queue that receives the links</source>
        <translation>قائمة الانتظار التي تستقبل الروابط</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>عنوان الوكيل</translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation>اسم مستخدم الوكيل: </translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>اسم مستخدم الوكيل</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>منفذ الوكيل</translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation>كلمة مرور الوكيل: </translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>كلمة مرور الوكيل</translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation>اسم المستخدم وكلمة المرور للتنزيل</translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation>اسم مستخدم التنزيل: </translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation>اسم مستخدم التنزيل</translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation>كلمة مرور التنزيل: </translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>كلمة مرور التنزيل</translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>مجلد التنزيل: </translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>مجلد التنزيل</translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>تغيير مجلد التنزيل</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>اختيار مجلد التنزيل</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>تحديد السرعة</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>حد السرعة</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>وحدة حد السرعة</translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation>عدد الاتصالات:</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>عدد الاتصالات</translation>
    </message>
</context>
<context>
    <name>update_src_ui_tr</name>
    <message>
        <source>Check for new update</source>
        <translation>التحقق من وجود تحديث جديد</translation>
    </message>
    <message>
        <source>A newer Marrowvale release is available</source>
        <translation>يتوفر إصدار أحدث من Marrowvale</translation>
    </message>
    <message>
        <source>Latest version is installed :)</source>
        <translation>أحدث إصدار مثبت :)</translation>
    </message>
    <message>
        <source>You are using beta version</source>
        <translation>أنت تستخدم إصدارًا تجريبيًا</translation>
    </message>
    <message>
        <source>An error occured while checking for updates.</source>
        <translation>حدث خطأ أثناء التحقق من وجود تحديثات.</translation>
    </message>
    <message>
        <source>Checking for newer version</source>
        <translation>التحقق من وجود إصدار أحدث</translation>
    </message>
    <message>
        <source>The newest is the best , We recommend to update Marrowvale</source>
        <translation>الأحدث هو الأفضل، ننصحك بتحديث Marrowvale</translation>
    </message>
    <message>
        <source>This is Marrowvale Download Manager version %1</source>
        <translation>هذا هو مدير التنزيلات Marrowvale الإصدار %1</translation>
    </message>
    <message>
        <source>Release page</source>
        <translation>صفحة الإصدارات</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>جارٍ التحقق...</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;حالة ملف الفيديو: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;حالة ملف الصوت: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;حالة الدمج: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>Video Finder</source>
        <translation>مكتشف الفيديو</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>جارٍ جلب معلومات الوسائط...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>المدة </translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>جلب قائمة الوسائط</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>اختر صيغة</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>خيارات متقدمة</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>صيغة الفيديو:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>صيغة الصوت:</translation>
    </message>
    <message>
        <source>The page offers no format that can be downloaded directly.</source>
        <translation>لا تعرض الصفحة أي صيغة يمكن تنزيلها مباشرة.</translation>
    </message>
    <message>
        <source>The search was stopped.</source>
        <translation>توقف البحث.</translation>
    </message>
    <message>
        <source>The program that reads video pages (yt-dlp) does not work here</source>
        <translation>البرنامج الذي يقرأ صفحات الفيديو (yt-dlp) لا يعمل هنا</translation>
    </message>
    <message>
        <source>The server did not answer in time</source>
        <translation>لم يستجب الخادم في الوقت المحدد</translation>
    </message>
    <message>
        <source>No video was found on this page</source>
        <translation>لم يُعثر على فيديو في هذه الصفحة</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>شهادة الخادم غير موثوقة</translation>
    </message>
    <message>
        <source>The server refused the connection</source>
        <translation>رفض الخادم الاتصال</translation>
    </message>
    <message>
        <source>The server&apos;s name could not be found</source>
        <translation>تعذر العثور على اسم الخادم</translation>
    </message>
    <message>
        <source>The server answered %1</source>
        <translation>أجاب الخادم %1</translation>
    </message>
    <message>
        <source>The video page could not be read</source>
        <translation>تعذرت قراءة صفحة الفيديو</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
</context>
</TS>
