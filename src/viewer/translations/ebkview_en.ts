<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AlbumChoice</name>
    <message>
        <source>找不到文件“%1”。</source>
        <translation>Cannot find the file “%1”.</translation>
    </message>
    <message>
        <source>“%1”是一个文件夹，不是相册。</source>
        <translation>“%1” is a folder, not an album.</translation>
    </message>
    <message>
        <source>“%1”不是相册：文件里没有相册数据。</source>
        <translation>“%1” is not an album: the file holds no album data.</translation>
    </message>
    <message>
        <source>现在打开的是程序自带的相册。</source>
        <translation>The album that comes with the program is open instead.</translation>
    </message>
    <message>
        <source>一次只能打开一本相册，命令行上其余的 %1 个文件没有打开。</source>
        <translation>One album opens at a time; the other %1 file(s) on the command line were not opened.</translation>
    </message>
</context>
<context>
    <name>BrokenMark</name>
    <message>
        <source>已损坏，无法显示</source>
        <translation>Damaged, cannot be shown</translation>
    </message>
    <message>
        <source>内容过大，未显示</source>
        <translation>Too large, not shown</translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>DamageReport</name>
    <message>
        <source>封面</source>
        <translation>The front cover</translation>
    </message>
    <message>
        <source>封底</source>
        <translation>The back cover</translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>图片数据已损坏</source>
        <translation>the picture data is damaged</translation>
    </message>
    <message>
        <source>数据已损坏或不完整</source>
        <translation>the data is damaged or incomplete</translation>
    </message>
    <message>
        <source>所需内存超过一页可用的 %1 MB</source>
        <translation>needs more than the %1 MB of memory a page may use</translation>
    </message>
    <message>
        <source>这一页的数据无法读取，整页空白显示</source>
        <translation>the data of this page cannot be read; the page is shown blank</translation>
    </message>
    <message>
        <source>  · 第 %1 项：%2</source>
        <translation>  · Item %1: %2</translation>
    </message>
    <message>
        <source>  · 第 %1 项“%2”：%3</source>
        <translation>  · Item %1 “%2”: %3</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1有些内容无法显示，已用标记代替：</source>
        <translation>%1: some of its content cannot be shown and is marked in its place:</translation>
    </message>
    <message>
        <source>  · 另有 %1 项已损坏</source>
        <translation>  · %1 more item(s) damaged</translation>
    </message>
    <message>
        <source>  · %1 项%2</source>
        <translation>  · %1 item(s): %2</translation>
    </message>
    <message>
        <source>无法读取相册“%1”。</source>
        <translation>Cannot read the album “%1”.</translation>
    </message>
    <message>
        <source>文件无法打开。</source>
        <translation>The file cannot be opened.</translation>
    </message>
    <message>
        <source>文件末尾的相册目录缺失或已损坏：文件可能没有下载或复制完整（被截断），也可能不是相册。</source>
        <translation>The album’s index at the end of the file is missing or damaged: the file may not have been downloaded or copied completely (cut short), or it is no album.</translation>
    </message>
    <message>
        <source>相册开头的设置、声音和封面图片已损坏。</source>
        <translation>The settings, sounds and cover pictures at the start of the album are damaged.</translation>
    </message>
    <message>
        <source>要把文件里仍然完好的图片、音乐和页面取出来，可以在终端运行：</source>
        <translation>To take the pictures, music and pages that are still whole out of the file, run in a terminal:</translation>
    </message>
    <message>
        <source>  ebk salvage &quot;%1&quot; 文件夹</source>
        <translation>  ebk salvage &quot;%1&quot; FOLDER</translation>
    </message>
    <message>
        <source>详情：</source>
        <translation>Details:</translation>
    </message>
    <message>
        <source>相册“%1”有损坏的内容。</source>
        <translation>The album “%1” has damaged content.</translation>
    </message>
    <message>
        <source>其余的页面照常显示，可以继续翻页。</source>
        <translation>The other pages show as usual; you can go on turning.</translation>
    </message>
    <message>
        <source>要把相册里仍然完好的图片、音乐和页面取出来，可以在终端运行：</source>
        <translation>To take the pictures, music and pages that are still whole out of the album, run in a terminal:</translation>
    </message>
</context>
<context>
    <name>bookview</name>
    <message>
        <source>自动翻页</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>photoview</name>
    <message>
        <source>保存原图到</source>
        <translation>Save the picture to</translation>
    </message>
    <message>
        <source>无法保存图片 %1：%2</source>
        <translation>Cannot save the picture %1: %2</translation>
    </message>
</context>
<context>
    <name>photoview::Overview</name>
    <message>
        <source>封面</source>
        <translation>Front cover</translation>
    </message>
    <message>
        <source>封底</source>
        <translation>Back cover</translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>第 %1-%2 页</source>
        <translation>Pages %1–%2</translation>
    </message>
    <message>
        <source>全部页面</source>
        <translation>Every page</translation>
    </message>
</context>
<context>
    <name>photoview::PhotoView</name>
    <message>
        <source>查看大图</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>这张图片无法读取，没有保存</source>
        <translation>This picture cannot be read; nothing was saved.</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>第 %1 页的图片无法显示</source>
        <translation>The picture on page %1 cannot be shown</translation>
    </message>
    <message>
        <source>第 %1 页    %2 x %3    %4</source>
        <translation>Page %1    %2 x %3    %4</translation>
    </message>
</context>
<context>
    <name>players</name>
    <message>
        <source>没有 Flash 播放器</source>
        <translation>No Flash player</translation>
    </message>
    <message>
        <source>不以 root 身份播放</source>
        <translation>Not played as root</translation>
    </message>
    <message>
        <source>不是 Flash 动画</source>
        <translation>Not a Flash movie</translation>
    </message>
    <message>
        <source>此动画无法播放</source>
        <translation>The movie cannot be played</translation>
    </message>
</context>
<context>
    <name>slideshow::TfrmPreview</name>
    <message>
        <source>预览</source>
        <translation>Slide show</translation>
    </message>
    <message>
        <source>结束幻灯放映</source>
        <translation>End the slide show</translation>
    </message>
    <message>
        <source>相册中没有可以放映的页面。</source>
        <translation>The album has no page to show.</translation>
    </message>
</context>
<context>
    <name>viewer</name>
    <message>
        <source>浏览相册</source>
        <translation>Album Viewer</translation>
    </message>
</context>
<context>
    <name>viewer::ContextMenu</name>
    <message>
        <source>幻灯放映</source>
        <translation>Slide show</translation>
    </message>
    <message>
        <source>翻页</source>
        <translation>Go to</translation>
    </message>
    <message>
        <source>封面</source>
        <translation>Front cover</translation>
    </message>
    <message>
        <source>封底</source>
        <translation>Back cover</translation>
    </message>
    <message>
        <source>前一页</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>后一页</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>自动翻页</source>
        <translation>Turn pages automatically</translation>
    </message>
    <message>
        <source>访问主页</source>
        <translation>Visit the home page</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>退出相册</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>viewer::KeysHelp</name>
    <message>
        <source>翻阅</source>
        <comment>heading</comment>
        <translation>Reading</translation>
    </message>
    <message>
        <source>PgDn  →  ↓  空格  滚轮向下</source>
        <translation>PgDn  →  ↓  Space  wheel down</translation>
    </message>
    <message>
        <source>后一页</source>
        <translation>Next pages</translation>
    </message>
    <message>
        <source>PgUp  ←  ↑  Backspace  滚轮向上</source>
        <translation>PgUp  ←  ↑  Backspace  wheel up</translation>
    </message>
    <message>
        <source>前一页</source>
        <translation>Previous pages</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>全部页面</source>
        <translation>Every page at a glance</translation>
    </message>
    <message>
        <source>按键说明</source>
        <translation>This list of keys</translation>
    </message>
    <message>
        <source>双击图片</source>
        <translation>Double-click a picture</translation>
    </message>
    <message>
        <source>查看大图</source>
        <translation>Look closely</translation>
    </message>
    <message>
        <source>拖动书页</source>
        <translation>Drag the book</translation>
    </message>
    <message>
        <source>移动窗口</source>
        <translation>Move the window</translation>
    </message>
    <message>
        <source>右键</source>
        <translation>Right-click</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>The menu</translation>
    </message>
    <message>
        <source>扬声器按钮  菜单“静音”</source>
        <translation>Loudspeaker button  menu “Mute”</translation>
    </message>
    <message>
        <source>静音，再按一次恢复声音</source>
        <translation>Mute; again for sound</translation>
    </message>
    <message>
        <source>关闭按钮  菜单“退出相册”</source>
        <translation>Close button  menu “Exit”</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>幻灯放映</source>
        <comment>heading</comment>
        <translation>Slide show</translation>
    </message>
    <message>
        <source>F5  放大镜按钮</source>
        <translation>F5  magnifying-glass button</translation>
    </message>
    <message>
        <source>开始幻灯放映</source>
        <translation>Start the slide show</translation>
    </message>
    <message>
        <source>下一张</source>
        <translation>Next picture</translation>
    </message>
    <message>
        <source>上一张</source>
        <translation>Previous picture</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>暂停，再按一次继续</source>
        <translation>Pause; again to go on</translation>
    </message>
    <message>
        <source>Esc  双击  右键菜单“结束幻灯放映”</source>
        <translation>Esc  double-click  right-click menu “End the slide show”</translation>
    </message>
    <message>
        <source>结束幻灯放映</source>
        <translation>End the slide show</translation>
    </message>
    <message>
        <source>查看大图</source>
        <comment>heading</comment>
        <translation>Looking closely at a picture</translation>
    </message>
    <message>
        <source>滚轮  +  -</source>
        <translation>Wheel  +  -</translation>
    </message>
    <message>
        <source>放大缩小</source>
        <translation>Zoom in and out at the pointer</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>Actual size (100 %)</translation>
    </message>
    <message>
        <source>拖动</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>移动图片</source>
        <translation>Move the picture</translation>
    </message>
    <message>
        <source>上一张 下一张</source>
        <translation>Previous, next picture</translation>
    </message>
    <message>
        <source>保存原图</source>
        <translation>Save the original picture</translation>
    </message>
    <message>
        <source>Esc  双击</source>
        <translation>Esc  double-click</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>全部页面</source>
        <comment>heading</comment>
        <translation>Every page at a glance</translation>
    </message>
    <message>
        <source>方向键</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Choose a view</translation>
    </message>
    <message>
        <source>Enter  单击</source>
        <translation>Return  click</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Go there</translation>
    </message>
</context>
<context>
    <name>viewer::ReadingComforts</name>
    <message>
        <source>全部页面</source>
        <translation>Every page</translation>
    </message>
</context>
<context>
    <name>viewer::TfrmMain</name>
    <message>
        <source>无法打开相册 %1</source>
        <translation>Cannot open the album %1</translation>
    </message>
    <message>
        <source>详情：</source>
        <translation>Details:</translation>
    </message>
    <message>
        <source>幻灯放映 (F5)</source>
        <translation>Slide show (F5)</translation>
    </message>
    <message>
        <source>静音；再按一次恢复声音</source>
        <translation>Mute; click again for sound</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>退出相册</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>每五秒自动翻一页</source>
        <translation>Turn a page by itself every five seconds</translation>
    </message>
    <message>
        <source>前一页 (PgUp)</source>
        <translation>Previous pages (PgUp)</translation>
    </message>
    <message>
        <source>后一页 (PgDn)</source>
        <translation>Next pages (PgDn)</translation>
    </message>
    <message>
        <source>-第%1页,共%2页-</source>
        <translation>- Page %1 of %2 -</translation>
    </message>
    <message>
        <source>-第%1页-</source>
        <translation>- Page %1 -</translation>
    </message>
    <message>
        <source>指定的页码不存在!</source>
        <translation>There is no such page!</translation>
    </message>
    <message>
        <source>只能打开网址(http、https 或 www.)，此链接未打开：</source>
        <translation>Only web addresses (http, https or www.) open; this link was not opened:</translation>
    </message>
</context>
</TS>
