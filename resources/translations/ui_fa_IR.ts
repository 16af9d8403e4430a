<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Marrowvale</source>
        <translation>درباره‌ی Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>مدیر دانلود Marrowvale</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>نسخه‌ی %1</translation>
    </message>
    <message>
        <source>Marrowvale home page</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>صفحه‌ی اصلی Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale chat room</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>اتاق گفتگوی Marrowvale</translation>
    </message>
    <message>
        <source>Marrowvale on social media</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>Marrowvale در شبکه‌های اجتماعی</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>توسعه‌دهندگان</translation>
    </message>
    <message>
        <source>Developers:</source>
        <translation>توسعه‌دهندگان:</translation>
    </message>
    <message>
        <source>The Marrowvale team</source>
        <extracomment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</extracomment>
        <translation>The Marrowvale team</translation>
    </message>
    <message>
        <source>Special thanks to:</source>
        <translation>سپاس ویژه از:</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>مترجمان</translation>
    </message>
    <message>
        <source>License</source>
        <translation>مجوز</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>addlink_ui_tr</name>
    <message>
        <source>Enter Your Link</source>
        <translation>لینک خود را وارد کنید</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>لینک</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>پروکسی</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>گزینه‌های بیشتر</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>گزینه‌های پیشرفته</translation>
    </message>
    <message>
        <source>Download later</source>
        <translation>بعداً دانلود شود</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Download Link: </source>
        <translation>لینک دانلود: </translation>
    </message>
    <message>
        <source>Change File Name: </source>
        <translation>تغییر نام فایل: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>افزودن به دسته: </translation>
    </message>
    <message>
        <source>Detect system proxy setting</source>
        <translation>تشخیص تنظیمات پروکسی سیستم</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>درگاه:</translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation>نام کاربری پروکسی: </translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation>گذرواژه پروکسی: </translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation>نام کاربری و گذرواژه دانلود</translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation>نام کاربری دانلود: </translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation>گذرواژه دانلود: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>پوشه دانلود: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>تغییر پوشه دانلود</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>زمان شروع</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>زمان پایان</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>محدودیت سرعت</translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation>تعداد اتصال‌ها:</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>ارجاع‌دهنده: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>سرآیند: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>عامل کاربر: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>بارگذاری کوکی‌ها: </translation>
    </message>
    <message>
        <source>Video Link: </source>
        <translation>لینک ویدیو: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>لینک صدا: </translation>
    </message>
    <message>
        <source>Link and its options</source>
        <translation>لینک و گزینه‌های آن</translation>
    </message>
    <message>
        <source>New file name</source>
        <translation>نام جدید فایل</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>نشانی پروکسی</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>درگاه پروکسی</translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>نام کاربری پروکسی</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>گذرواژه پروکسی</translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation>نام کاربری دانلود</translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>گذرواژه دانلود</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>زمان شروع</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>زمان پایان</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>محدودیت سرعت</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>واحد محدودیت سرعت</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;نام فایل&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;حجم&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>مدیر دانلود Marrowvale</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;دانلود کامل شد!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;لینک&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;ذخیره با نام&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  باز کردن فایل  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>باز کردن پوشه دانلود</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   تأیید   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>این پیام دیگر نمایش داده نشود.</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>لینک</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>ذخیره با نام</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Log File:</source>
        <translation>پرونده گزارش:</translation>
    </message>
    <message>
        <source>Marrowvale Log</source>
        <translation>گزارش Marrowvale</translation>
    </message>
    <message>
        <source>Older lines are not shown.</source>
        <translation>خطوط قدیمی‌تر نشان داده نمی‌شوند.</translation>
    </message>
    <message>
        <source>Show older lines</source>
        <translation>نمایش خطوط قدیمی‌تر</translation>
    </message>
    <message>
        <source>Clear log messages</source>
        <translation>پاک کردن گزارش</translation>
    </message>
    <message>
        <source>Refresh log messages</source>
        <translation>تازه کردن گزارش</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>گزارش مشکل</translation>
    </message>
    <message>
        <source>Copy selected to clipboard</source>
        <translation>رونوشت انتخاب‌شده</translation>
    </message>
    <message>
        <source>close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>پیام‌های گزارش</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Size: </source>
        <translation>حجم: </translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>لطفاً صبر کنید...</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;این لینک قبلاً اضافه شده است! آیا مطمئن هستید که می‌خواهید دوباره آن را اضافه کنید؟&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>دانلود آغاز شد</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>دانلود زمان‌بندی شد</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>فرستادن دانلودهای انتخاب‌شده به</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>فرستادن به</translation>
    </message>
    <message>
        <source>Add to </source>
        <translation>افزودن به </translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>مرتب‌سازی بر اساس</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>برخی موارد با موفقیت منتقل نشدند!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>لطفاً ابتدا دانلود را متوقف کنید.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خطا!</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>ابتدا همه‌ی دانلودها را متوقف کنید!</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>عملیات موفق نبود.</translation>
    </message>
    <message>
        <source>Aria2 disconnected!</source>
        <translation>ارتباط با Aria2 قطع شد!</translation>
    </message>
    <message>
        <source>Aria2 did not respond</source>
        <translation>Aria2 پاسخ نداد</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>دوباره تلاش کنید</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>لطفاً این دسته را ادامه دهید: </translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect!be patient!</source>
        <translation>Marrowvale در حال تلاش برای اتصال است! صبور باشید!</translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation>Aria2 پاسخ نداد!</translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation>دوباره تلاش کنید!</translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>یابنده ویدیو در حال دانلود آن است!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>صبور باشید!</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>لطفاً این دسته را متوقف کنید: </translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation>Marrowvale در حال تلاش برای اتصال است! صبور باشید!</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>لطفاً دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>پیدا نشد</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>عملیات موفق نبود!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>لطفاً ابتدا این دسته را متوقف کنید: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>ابتدا این دانلود را متوقف کنید: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>عملیات موفق نبود! لطفاً ابتدا این دسته را متوقف کنید: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>لطفاً ابتدا این دانلود را متوقف کنید: </translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;آیا می‌خواهید ادامه دهید؟&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;این عملیات فایل‌های دانلودشده را از دیسک سخت شما&lt;br&gt;برای همیشه پاک می‌کند!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>عملیات موفق نبود! ابتدا باید این دانلود کامل شود: </translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>انتقال</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>به پایان رسید!</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>آماده...</translation>
    </message>
    <message>
        <source>Aria2 didn&apos;t respond! be patient! Marrowvale tries again in 2 seconds!</source>
        <translation>Aria2 پاسخ نداد! صبور باشید! Marrowvale تا 2 ثانیه دیگر دوباره تلاش می‌کند!</translation>
    </message>
    <message>
        <source>Marrowvale can not connect to Aria2</source>
        <translation>Marrowvale نمی‌تواند به Aria2 متصل شود</translation>
    </message>
    <message>
        <source>Check your network &amp; Restart Marrowvale</source>
        <translation>شبکه را بررسی کنید و Marrowvale را دوباره اجرا کنید</translation>
    </message>
    <message>
        <source>Restart Marrowvale</source>
        <translation>اجرای دوباره Marrowvale</translation>
    </message>
    <message>
        <source>Reconnecting Aria2...</source>
        <translation>اتصال دوباره به Aria2...</translation>
    </message>
    <message>
        <source>Marrowvale reconnected aria2 successfully</source>
        <translation>Marrowvale با موفقیت دوباره به aria2 متصل شد</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>صف</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>نام صف را وارد کنید:</translation>
    </message>
    <message>
        <source>&lt;/b&gt;&quot; already exists!</source>
        <translation>&lt;/b&gt;&quot; از قبل وجود دارد!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from </source>
        <translation>&lt;b&gt;&lt;center&gt;این عملیات همه‌ی موارد دانلود این صف را&lt;br&gt;از فهرست </translation>
    </message>
    <message>
        <source> list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation> حذف می‌کند!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;متأسفیم! صف پیش‌فرض را نمی‌توان حذف کرد!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>پنهان کردن گزینه‌ها</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>نمایش گزینه‌ها</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;لینک&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;دانلودشده&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;سرعت انتقال&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;زمان باقی‌مانده تخمینی&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;اتصال‌ها&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;وضعیت&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>مدیر دانلود Marrowvale</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>خطا: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>فضای دیسک کافی نیست!</translation>
    </message>
    <message>
        <source>Please change the temporary download folder</source>
        <translation>لطفاً پوشه موقت دانلود را تغییر دهید</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>دانلود متوقف شد</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>خطا - </translation>
    </message>
    <message>
        <source>Marrowvale is shutting down</source>
        <translation>Marrowvale سیستم شما را</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>تا 20 ثانیه دیگر خاموش می‌کند</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>دانلود کامل شد</translation>
    </message>
    <message>
        <source> is not installed!</source>
        <translation> نصب نشده است!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>ffmpeg نصب نشده است!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>فضای خالی کافی نیست در:</translation>
    </message>
    <message>
        <source>an error occured</source>
        <translation>خطایی رخ داد</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>خطا در ادغام</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>کوچک کردن به سینی سیستم</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>نمایش پنجره اصلی</translation>
    </message>
    <message>
        <source>Marrowvale</source>
        <translation>Marrowvale</translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>صف متوقف شد!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>صف کامل شد!</translation>
    </message>
    <message>
        <source>Please enter root password:</source>
        <translation>لطفاً گذرواژه root را وارد کنید:</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>گذرواژه</translation>
    </message>
    <message>
        <source>Wrong Password!
Please try again.</source>
        <translation>گذرواژه نادرست است!
لطفاً دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Error... aria2c did not start or does not answer: is aria2 installed?</source>
        <translation>خطا... aria2c اجرا نشد یا پاسخ نمی‌دهد: آیا aria2 نصب است؟</translation>
    </message>
    <message>
        <source>Damaged download list</source>
        <translation>فهرست دانلودهای آسیب‌دیده</translation>
    </message>
    <message>
        <source>Marrowvale could not read its download list and starts with an empty one. The damaged file is kept as %1.</source>
        <translation>Marrowvale نتوانست فهرست دانلودهایش را بخواند و با فهرستی خالی آغاز می‌کند. پرونده‌ی آسیب‌دیده با نام %1 نگه داشته شد.</translation>
    </message>
    <message>
        <source>No space left in the temporary download folder %1</source>
        <translation>در پوشهٔ دانلود موقت %1 فضایی باقی نمانده است</translation>
    </message>
    <message>
        <source>The server sent a web page instead of the file</source>
        <translation>سرور به جای فایل یک صفحهٔ وب فرستاد</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source> downloaded</source>
        <translation> دانلود شده</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت فایل ویدیو: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت فایل صدا: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Not Active</source>
        <translation>غیرفعال</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>آغاز شده</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>کامل</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت ادغام: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links</source>
        <translation>یافتن لینک‌های ویدیو</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc...</source>
        <translation>دانلود ویدیو یا صدا از Youtube، Vimeo و ...</translation>
    </message>
    <message>
        <source>Stop all active downloads</source>
        <translation>توقف همه‌ی دانلودهای فعال</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>نام فایل</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>حجم فایل</translation>
    </message>
    <message>
        <source>First try date</source>
        <translation>تاریخ نخستین تلاش</translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation>تاریخ آخرین تلاش</translation>
    </message>
    <message>
        <source>Download status</source>
        <translation>وضعیت دانلود</translation>
    </message>
    <message>
        <source>Show system tray icon</source>
        <translation>نمایش نماد در سینی سیستم</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>نمایش/پنهان کردن نماد سینی سیستم</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>نمایش نوار منو</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>نمایش پنل کناری</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>کوچک کردن به سینی سیستم</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>افزودن لینک دانلود جدید</translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation>وارد کردن لینک‌ها از فایل متنی</translation>
    </message>
    <message>
        <source>Create a Text file and put links in it.line by line!</source>
        <translation>یک فایل متنی بسازید و لینک‌ها را خط به خط در آن بنویسید!</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>ادامه دانلود</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>مکث دانلود</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>توقف دانلود</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>توقف/لغو دانلود</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>ویژگی‌ها</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>پیشرفت</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>باز کردن فایل</translation>
    </message>
    <message>
        <source>Open download folder</source>
        <translation>باز کردن پوشه دانلود</translation>
    </message>
    <message>
        <source>Open default download folder</source>
        <translation>باز کردن پوشه پیش‌فرض دانلود</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Clear download list</source>
        <translation>پاک کردن فهرست دانلود</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>پاک کردن همه‌ی موارد فهرست دانلود</translation>
    </message>
    <message>
        <source>Remove selected downloads from list</source>
        <translation>حذف دانلودهای انتخاب‌شده از فهرست</translation>
    </message>
    <message>
        <source>Remove selected downloads form list</source>
        <translation>حذف دانلودهای انتخاب‌شده از فهرست</translation>
    </message>
    <message>
        <source>Delete selected download files</source>
        <translation>پاک کردن فایل‌های دانلودشده‌ی انتخابی</translation>
    </message>
    <message>
        <source>move selected download files to another folder</source>
        <translation>انتقال فایل‌های دانلودشده‌ی انتخابی به پوشه‌ای دیگر</translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation>ساختن صف جدید</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>ساختن صف دانلود جدید</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>حذف این صف</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>آغاز این صف</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>توقف این صف</translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation>بردن موارد انتخاب‌شده به بالا</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>بردن موارد انتخاب‌شده یک ردیف به بالا</translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation>بردن موارد انتخاب‌شده به پایین</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>بردن موارد انتخاب‌شده یک ردیف به پایین</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>ترجیحات</translation>
    </message>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>گزارش یک مشکل</translation>
    </message>
    <message>
        <source>Check for newer version</source>
        <translation>بررسی نسخه‌ی جدیدتر</translation>
    </message>
    <message>
        <source>Check for newer release</source>
        <translation>بررسی انتشار جدیدتر</translation>
    </message>
    <message>
        <source>Show log file</source>
        <translation>نمایش فایل گزارش</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;فایل</translation>
    </message>
    <message>
        <source>File</source>
        <translation>فایل</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;ویرایش</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;نما</translation>
    </message>
    <message>
        <source>View</source>
        <translation>نما</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;دانلود</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>دانلود</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>&amp;صف</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>صف</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>&amp;یابنده ویدیو</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>یابنده ویدیو</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;راهنما</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>مدیر دانلود Marrowvale</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>منو</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>نوار ابزار</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>مرتب‌سازی بر اساس</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>دسته</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>پنهان کردن گزینه‌ها</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>زمان شروع</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>زمان پایان</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>ابتدا پایین
 فهرست دانلود شود</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>محدودیت سرعت</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>اعمال</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>پس از دانلود</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>خاموش کردن</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>سیستم بیدار بماند!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;این گزینه از رفتن سیستم به حالت خواب جلوگیری می‌کند. اگر مدیر انرژی شما سیستم را خودکار به حالت تعلیق می‌برد، این گزینه لازم است. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>نام فایل</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>حجم</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>دانلودشده</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>درصد</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>اتصال‌ها</translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation>سرعت انتقال</translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation>زمان باقی‌مانده تخمینی</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>لینک</translation>
    </message>
    <message>
        <source>start muxing</source>
        <translation>آغاز ادغام</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>منوی اصلی</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>دسته‌ها</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>فهرست دانلود</translation>
    </message>
    <message>
        <source>Queue start time</source>
        <translation>زمان شروع صف</translation>
    </message>
    <message>
        <source>Queue end time</source>
        <translation>زمان پایان صف</translation>
    </message>
    <message>
        <source>Speed limit of the queue</source>
        <translation>محدودیت سرعت صف</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>واحد محدودیت سرعت</translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation>اعمال محدودیت سرعت</translation>
    </message>
    <message>
        <source>Action after the queue</source>
        <translation>کار پس از صف</translation>
    </message>
    <message>
        <source>Apply the action after the queue</source>
        <translation>اعمال کار پس از صف</translation>
    </message>
    <message>
        <source>No keyring is available: passwords are kept for this session only</source>
        <translation>هیچ دسته‌کلیدی در دسترس نیست: گذرواژه‌ها فقط برای همین نشست نگه داشته می‌شوند</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Aria2 disconnected!</source>
        <translation>ارتباط با Aria2 قطع شد!</translation>
    </message>
    <message>
        <source>Marrowvale is trying to connect! be patient!</source>
        <translation>Marrowvale در حال تلاش برای اتصال است! صبور باشید!</translation>
    </message>
    <message>
        <source>Aria2 did not respond!</source>
        <translation>Aria2 پاسخ نداد!</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>لطفاً دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Try again!</source>
        <translation>دوباره تلاش کنید!</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>مدیر دانلود Marrowvale</translation>
    </message>
    <message>
        <source>Download details</source>
        <translation>جزئیات دانلود</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>اطلاعات دانلود</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>گزینه‌های دانلود</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>پیشرفت دانلود</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <source>Resume the download</source>
        <translation>ادامه دادن دانلود</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>مکث</translation>
    </message>
    <message>
        <source>Pause the download</source>
        <translation>مکث دانلود</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>متوقف کردن دانلود</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>لینک:</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>وضعیت: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>دانلودشده:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>سرعت انتقال: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>زمان باقی‌مانده تخمینی:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>تعداد اتصال‌ها: </translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>محدودیت سرعت</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>محدودیت سرعت</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>واحد محدودیت سرعت</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>اعمال</translation>
    </message>
    <message>
        <source>Apply the speed limit</source>
        <translation>اعمال محدودیت سرعت</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>پس از دانلود</translation>
    </message>
    <message>
        <source>Action after download</source>
        <translation>کار پس از دانلود</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>خاموش کردن</translation>
    </message>
    <message>
        <source>Apply the action after download</source>
        <translation>اعمال کار پس از دانلود</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>The settings cannot be written: %1</source>
        <translation>تنظیمات نوشته نمی‌شود: %1</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>بلندی صدا : </translation>
    </message>
    <message>
        <source>Open f</source>
        <translation>باز کردن پوشه</translation>
    </message>
    <message>
        <source>Select aria2 path</source>
        <translation>مسیر aria2 را برگزینید</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>هشدار!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;این میان‌بر پیش‌تر به کار رفته است! میان‌بر دیگری برگزینید!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an acceptable number.</source>
        <translation>%1: «%2» عدد پذیرفتنی نیست.</translation>
    </message>
    <message>
        <source>Another program listens on port %1: choose another RPC port number.</source>
        <translation>برنامهٔ دیگری روی درگاه %1 گوش می‌دهد: شمارهٔ درگاه RPC دیگری برگزینید.</translation>
    </message>
    <message>
        <source>Aria2 path: &quot;%1&quot; is not an executable file.</source>
        <translation>مسیر Aria2: «%1» پروندهٔ اجرایی نیست.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is missing and cannot be made, or cannot be written.</source>
        <translation>%1: «%2» وجود ندارد و ساخته نمی‌شود، یا نوشتن در آن ممکن نیست.</translation>
    </message>
    <message>
        <source>The download folder and the temporary download folder must differ.</source>
        <translation>پوشهٔ بارگیری و پوشهٔ موقت بارگیری باید جدا باشند.</translation>
    </message>
    <message>
        <source>Restart Marrowvale!</source>
        <translation>Marrowvale را دوباره راه‌اندازی کنید!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Marrowvale Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Marrowvale&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;لطفاً Marrowvale را دوباره راه‌اندازی کنید!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;برخی تغییرها پس از راه‌اندازی دوبارهٔ Marrowvale اعمال می‌شوند&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Marrowvale could not be added to the programs that run at startup.</source>
        <translation>Marrowvale به برنامه‌هایی که هنگام راه‌اندازی اجرا می‌شوند افزوده نشد.</translation>
    </message>
    <message>
        <source>Marrowvale could not be removed from the programs that run at startup.</source>
        <translation>Marrowvale از برنامه‌هایی که هنگام راه‌اندازی اجرا می‌شوند برداشته نشد.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: its download started meanwhile.</source>
        <translation>%1 سر جای خود ماند: دانلود آن در این میان آغاز شد.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: %2 already holds a file of that name.</source>
        <translation>%1 سر جای خود ماند: %2 از پیش پرونده‌ای با همین نام دارد.</translation>
    </message>
    <message>
        <source>%1 stayed where it is: it could not be moved to %2.</source>
        <translation>%1 سر جای خود ماند: جابه‌جایی آن به %2 ممکن نشد.</translation>
    </message>
    <message>
        <source>The files of the last folder change are still moving.</source>
        <translation>پرونده‌های آخرین تغییر پوشه هنوز در حال جابه‌جایی‌اند.</translation>
    </message>
    <message>
        <source>Stop this queue before changing the temporary download folder: %1</source>
        <translation>پیش از تغییر پوشه موقت دانلود، این صف را متوقف کنید: %1</translation>
    </message>
    <message>
        <source>Stop this download before changing the temporary download folder: %1</source>
        <translation>پیش از تغییر پوشه موقت دانلود، این دانلود را متوقف کنید: %1</translation>
    </message>
    <message>
        <source>Folder change</source>
        <translation>تغییر پوشه</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Minimize main window to the tray icon</source>
        <translation>کوچک کردن پنجرهٔ اصلی به نماد سینی</translation>
    </message>
    <message>
        <source>Remove download items</source>
        <translation>برداشتن موارد بارگیری</translation>
    </message>
    <message>
        <source>Delete download items</source>
        <translation>پاک کردن موارد بارگیری</translation>
    </message>
    <message>
        <source>Move up selected items</source>
        <translation>بردن موارد برگزیده به بالا</translation>
    </message>
    <message>
        <source>Move down selected items</source>
        <translation>بردن موارد برگزیده به پایین</translation>
    </message>
    <message>
        <source>Add new download link</source>
        <translation>افزودن پیوند بارگیری تازه</translation>
    </message>
    <message>
        <source>Add new Video link</source>
        <translation>افزودن پیوند ویدیوی تازه</translation>
    </message>
    <message>
        <source>Import links from text file</source>
        <translation>درون‌ریزی پیوندها از پروندهٔ متنی</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>شمار تلاش‌ها: </translation>
    </message>
    <message>
        <source>Wait between retries (seconds): </source>
        <translation>درنگ میان تلاش‌ها (ثانیه): </translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>زمان انتظار (ثانیه): </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>شمار اتصال‌ها: </translation>
    </message>
    <message>
        <source>RPC port number: </source>
        <translation>شمارهٔ درگاه RPC: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>اندازه: </translation>
    </message>
    <message>
        <source>Maximum number of links to capture</source>
        <translation>بیشینهٔ شمار پیوندهای گرفتنی</translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>پوشهٔ بارگیری: </translation>
    </message>
    <message>
        <source>Temporary Download Folder: </source>
        <translation>پوشهٔ موقت بارگیری: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغییر</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>ترجیحات</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>پیش‌فرض‌ها</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Wait between every downloads in queue</source>
        <translation>درنگ میان بارگیری‌های صف</translation>
    </message>
    <message>
        <source>Aria2 path</source>
        <translation>مسیر Aria2</translation>
    </message>
    <message>
        <source>Change Aria2 path</source>
        <translation>تغییر مسیر Aria2</translation>
    </message>
    <message>
        <source>Change the download folder</source>
        <translation>تغییر پوشهٔ بارگیری</translation>
    </message>
    <message>
        <source>Change the temporary download folder</source>
        <translation>تغییر پوشهٔ موقت بارگیری</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>بلندی صدا</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>اندازهٔ قلم</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>میان‌برها</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>گزینه‌های بارگیری</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set number of tries if download failed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;شمار تلاش‌ها اگر بارگیری شکست بخورد.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the seconds to wait between retries. Download manager will  retry  downloads  when  the  HTTP  server  returns  a  503 response.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ثانیه‌های درنگ میان تلاش‌ها. مدیر بارگیری هنگامی دوباره تلاش می‌کند که کارساز HTTP پاسخ 503 بدهد.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set timeout in seconds. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;زمان انتظار به ثانیه. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Using multiple connections can help speed up your download.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;چند اتصال هم‌زمان می‌تواند بارگیری را تندتر کند.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt; Specify a port number for JSON-RPC/XML-RPC server to listen to. Possible Values: 1024 - 65535 Default: 6801 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt; شمارهٔ درگاهی که کارساز JSON-RPC/XML-RPC روی آن گوش می‌دهد. مقدارهای ممکن: 1024 - 65535، پیش‌فرض: 6801 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wait between every downloads in queue:</source>
        <translation>درنگ میان بارگیری‌های صف:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Format HH:MM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;قالب HH:MM&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Change Aria2 default path</source>
        <translation>تغییر مسیر پیش‌فرض Aria2</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Attention: Wrong path may have caused problem! Do it carefully or don&apos;t change default setting!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;هشدار: مسیر نادرست می‌تواند دردسر بسازد! با دقت تغییر دهید یا پیش‌فرض را نگه دارید!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>ذخیره به نام</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos,... in default download folder</source>
        <translation>ساخت زیرپوشه برای موسیقی، ویدیو و... در پوشهٔ پیش‌فرض بارگیری</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>آگاه‌سازی‌ها</translation>
    </message>
    <message>
        <source>Enable notification sounds</source>
        <translation>روشن کردن صداهای آگاه‌سازی</translation>
    </message>
    <message>
        <source>Volume: </source>
        <translation>بلندی صدا: </translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>گونهٔ آگاه‌سازی: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>آگاه‌سازی سامانه</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>آگاه‌سازی Qt</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>سبک: </translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>زبان:</translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>طرح رنگ: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>نمادها: </translation>
    </message>
    <message>
        <source>Toolbar&apos;s icons size: </source>
        <translation>اندازهٔ نمادهای نوار ابزار: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>قلم: </translation>
    </message>
    <message>
        <source>Start Marrowvale in system tray, If browser is executed.</source>
        <translation>اگر مرورگر Marrowvale را اجرا کرد، در سینی سامانه آغاز شود.</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>پنهان کردن پنجرهٔ اصلی با زدن دکمهٔ بستن.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This feature may not work in your operating system.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;شاید این ویژگی در سیستم‌عامل شما کار نکند.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable system tray icon.</source>
        <translation>روشن کردن نماد سینی سامانه.</translation>
    </message>
    <message>
        <source>Show download complete dialog when download has finished.</source>
        <translation>نمایش پنجرهٔ پایان بارگیری هنگام پایان آن.</translation>
    </message>
    <message>
        <source>Show menubar.</source>
        <translation>نمایش نوار فهرست.</translation>
    </message>
    <message>
        <source>Show side panel.</source>
        <translation>نمایش پنل کناری.</translation>
    </message>
    <message>
        <source>Show download&apos;s progress window</source>
        <translation>نمایش پنجرهٔ پیشرفت بارگیری</translation>
    </message>
    <message>
        <source>Run Marrowvale at startup</source>
        <translation>اجرای Marrowvale هنگام راه‌اندازی</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>سامانه را بیدار نگه دار!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is preventing system from going to sleep.            This is necessary if your power manager is suspending system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;این گزینه نمی‌گذارد سامانه به خواب برود. اگر مدیر انرژی سامانه را خودکار معلق می‌کند، به آن نیاز دارید. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Columns customization</source>
        <translation>سفارشی‌سازی ستون‌ها</translation>
    </message>
    <message>
        <source>Show this columns:</source>
        <translation>این ستون‌ها نمایش داده شوند:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>نام پرونده</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>بارگیری‌شده</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>درصد</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>اتصال‌ها</translation>
    </message>
    <message>
        <source>Transfer rate</source>
        <translation>سرعت انتقال</translation>
    </message>
    <message>
        <source>Estimated time left</source>
        <translation>زمان باقی‌مانده</translation>
    </message>
    <message>
        <source>First try date</source>
        <translation>تاریخ نخستین تلاش</translation>
    </message>
    <message>
        <source>Last try date</source>
        <translation>تاریخ واپسین تلاش</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>دسته</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>گزینه‌های یابندهٔ ویدیو</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>بیشینهٔ شمار پیوندهای گرفتنی:&lt;br/&gt;&lt;small&gt;(اگر مرورگر چند پیوند ویدیو را با هم بفرستد)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>کنش</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>میان‌بر</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>کلیدهای تازه را بفشارید</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The file is a folder.</source>
        <translation>این فایل یک پوشه است.</translation>
    </message>
    <message>
        <source>The file is not a regular file.</source>
        <translation>این فایل یک فایل معمولی نیست.</translation>
    </message>
    <message>
        <source>The file is larger than 64 MiB, so it was not read.</source>
        <translation>این فایل بزرگ‌تر از 64 MiB است، پس خوانده نشد.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>این فایل باز نشد.</translation>
    </message>
    <message>
        <source>The file holds no links.</source>
        <translation>این فایل هیچ لینکی ندارد.</translation>
    </message>
    <message>
        <source>None of the links can be downloaded.</source>
        <translation>هیچ‌کدام از لینک‌ها قابل دانلود نیست.</translation>
    </message>
    <message>
        <source>not links: %1</source>
        <translation>غیرلینک: %1</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>ناخوانا: %1</translation>
    </message>
    <message>
        <source>too long: %1</source>
        <translation>بیش از حد طولانی: %1</translation>
    </message>
    <message>
        <source>Skipped lines: %1 (%2).</source>
        <translation>خط‌های نادیده‌گرفته: %1 (%2).</translation>
    </message>
    <message>
        <source>Skipped links: %1 (%2).</source>
        <translation>لینک‌های نادیده‌گرفته: %1 (%2).</translation>
    </message>
    <message>
        <source>Repeated links unticked: %1.</source>
        <translation>لینک‌های تکراری از انتخاب خارج شدند: %1.</translation>
    </message>
    <message>
        <source>Create new queue</source>
        <translation>ساختن صف جدید</translation>
    </message>
    <message>
        <source>Marrowvale Download Manager</source>
        <translation>مدیر دانلود Marrowvale</translation>
    </message>
    <message>
        <source>Links and download options</source>
        <translation>لینک‌ها و گزینه‌های دانلود</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>لینک‌ها</translation>
    </message>
    <message>
        <source>Download options</source>
        <translation>گزینه‌های دانلود</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Add the ticked links</source>
        <translation>افزودن لینک‌های علامت‌خورده</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Close without adding</source>
        <translation>بستن بدون افزودن</translation>
    </message>
    <message>
        <source>Links to add</source>
        <translation>لینک‌های افزودنی</translation>
    </message>
    <message>
        <source>Lines that gave no link</source>
        <translation>خط‌هایی که لینکی نداشتند</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>انتخاب همه</translation>
    </message>
    <message>
        <source>Tick every link</source>
        <translation>علامت زدن همه‌ی لینک‌ها</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>لغو انتخاب همه</translation>
    </message>
    <message>
        <source>Untick every link</source>
        <translation>برداشتن علامت همه‌ی لینک‌ها</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>افزودن به صف: </translation>
    </message>
    <message>
        <source>Queue that receives the links</source>
        <translation>صفی که لینک‌ها را دریافت می‌کند</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>پروکسی</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>نشانی پروکسی</translation>
    </message>
    <message>
        <source>Proxy UserName: </source>
        <translation>نام کاربری پروکسی: </translation>
    </message>
    <message>
        <source>Proxy user name</source>
        <translation>نام کاربری پروکسی</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>درگاه:</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>درگاه پروکسی</translation>
    </message>
    <message>
        <source>Proxy PassWord: </source>
        <translation>گذرواژه پروکسی: </translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>گذرواژه پروکسی</translation>
    </message>
    <message>
        <source>Download UserName and PassWord</source>
        <translation>نام کاربری و گذرواژه دانلود</translation>
    </message>
    <message>
        <source>Download UserName: </source>
        <translation>نام کاربری دانلود: </translation>
    </message>
    <message>
        <source>Download user name</source>
        <translation>نام کاربری دانلود</translation>
    </message>
    <message>
        <source>Download PassWord: </source>
        <translation>گذرواژه دانلود: </translation>
    </message>
    <message>
        <source>Download password</source>
        <translation>گذرواژه دانلود</translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>پوشه دانلود: </translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>پوشه دانلود</translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>تغییر پوشه دانلود</translation>
    </message>
    <message>
        <source>Choose the download folder</source>
        <translation>انتخاب پوشه دانلود</translation>
    </message>
    <message>
        <source>Limit Speed</source>
        <translation>محدودیت سرعت</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>محدودیت سرعت</translation>
    </message>
    <message>
        <source>Unit of the speed limit</source>
        <translation>واحد محدودیت سرعت</translation>
    </message>
    <message>
        <source>Number Of Connections:</source>
        <translation>تعداد اتصال‌ها:</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>تعداد اتصال‌ها</translation>
    </message>
</context>
<context>
    <name>update_src_ui_tr</name>
    <message>
        <source>Check for new update</source>
        <translation>بررسی به‌روزرسانی جدید</translation>
    </message>
    <message>
        <source>A newer Marrowvale release is available</source>
        <translation>نسخه‌ی جدیدتری از Marrowvale منتشر شده است</translation>
    </message>
    <message>
        <source>Latest version is installed :)</source>
        <translation>آخرین نسخه نصب است :)</translation>
    </message>
    <message>
        <source>You are using beta version</source>
        <translation>شما از نسخه‌ی آزمایشی استفاده می‌کنید</translation>
    </message>
    <message>
        <source>An error occured while checking for updates.</source>
        <translation>هنگام بررسی به‌روزرسانی‌ها خطایی رخ داد.</translation>
    </message>
    <message>
        <source>Checking for newer version</source>
        <translation>بررسی نسخه‌ی جدیدتر</translation>
    </message>
    <message>
        <source>The newest is the best , We recommend to update Marrowvale</source>
        <translation>جدیدترین، بهترین است؛ پیشنهاد می‌کنیم Marrowvale را به‌روز کنید</translation>
    </message>
    <message>
        <source>This is Marrowvale Download Manager version %1</source>
        <translation>این مدیر دانلود Marrowvale نسخه‌ی %1 است</translation>
    </message>
    <message>
        <source>Release page</source>
        <translation>صفحه‌ی نسخه‌ها</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>در حال بررسی...</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت فایل ویدیو: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت فایل صدا: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;وضعیت ادغام: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>Video Finder</source>
        <translation>یابنده ویدیو</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>در حال دریافت اطلاعات رسانه...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>مدت </translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>دریافت فهرست رسانه</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>یک قالب انتخاب کنید</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>گزینه‌های پیشرفته</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>قالب ویدیو:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>قالب صدا:</translation>
    </message>
    <message>
        <source>The page offers no format that can be downloaded directly.</source>
        <translation>این صفحه هیچ قالبی که مستقیم بارگیری شود ندارد.</translation>
    </message>
    <message>
        <source>The search was stopped.</source>
        <translation>جستجو متوقف شد.</translation>
    </message>
    <message>
        <source>The program that reads video pages (yt-dlp) does not work here</source>
        <translation>برنامه‌ای که صفحه‌های ویدیو را می‌خواند (yt-dlp) اینجا کار نمی‌کند</translation>
    </message>
    <message>
        <source>The server did not answer in time</source>
        <translation>کارساز به‌موقع پاسخ نداد</translation>
    </message>
    <message>
        <source>No video was found on this page</source>
        <translation>در این صفحه ویدیویی پیدا نشد</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>گواهی کارساز مورد اعتماد نیست</translation>
    </message>
    <message>
        <source>The server refused the connection</source>
        <translation>کارساز اتصال را رد کرد</translation>
    </message>
    <message>
        <source>The server&apos;s name could not be found</source>
        <translation>نام کارساز پیدا نشد</translation>
    </message>
    <message>
        <source>The server answered %1</source>
        <translation>پاسخ کارساز: %1</translation>
    </message>
    <message>
        <source>The video page could not be read</source>
        <translation>صفحه ویدیو خوانده نشد</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>جزئیات</translation>
    </message>
</context>
</TS>
