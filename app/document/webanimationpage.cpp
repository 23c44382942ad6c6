#include "document/webanimationpage.h"

#include "core/wholesavefile.h"

namespace WebAnimationPage {

namespace {

constexpr int kFrames = 14;

QString Html(const QString &text)
{
    const QString escaped = text.toHtmlEscaped();
    QString out;
    out.reserve(escaped.size());
    for (const uint code : escaped.toUcs4()) {
        if (code < 0x80)
            out += QChar(char16_t(code));
        else
            out += QStringLiteral("&#%1;").arg(code);
    }
    return out;
}

} // namespace

QStringList Lines(const SPage &page)
{
    QStringList l;
    l << QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">")
      << QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">") << QStringLiteral("<head>")
      << QStringLiteral(" <title>") + Html(page.strPageTitle) + QStringLiteral("</title>")
      << QStringLiteral("<SCRIPT language=\"JavaScript\">;") << QStringLiteral("var DelayMs = 1000;")
      << QStringLiteral("var AnimationArr = new Array ();") << QStringLiteral("    AnimationArr[0] = new Array ();")
      << QStringLiteral("    AnimationArr[0][1] = %1;").arg(kFrames) << QStringLiteral("    AnimationArr[0][2] = 0;")
      << QStringLiteral("    AnimationArr[0][3] = null;") << QStringLiteral("function StartAnimation() {")
      << QStringLiteral("    for (var i = 0; i < AnimationArr.length; i++)") << QStringLiteral("        Next(i);")
      << QStringLiteral("}") << QStringLiteral("function ShowImage(idx) {")
      << QStringLiteral("    var ImageAnimator = window.document.getElementById(\"Animation\");")
      << QStringLiteral("    var CurrentImage = window.document.getElementById(\"FP\" + AnimationArr[0][2]);")
      << QStringLiteral("    ImageAnimator.onload = NextImage;") << QStringLiteral("    ImageAnimator.src = CurrentImage.src;")
      << QStringLiteral("}") << QStringLiteral("function Next(idx) {") << QStringLiteral("    AnimationArr[idx][2]++;")
      << QStringLiteral("    if (AnimationArr[idx][2] > AnimationArr[idx][1]-1)")
      << QStringLiteral("        AnimationArr[idx][2] = 0;") << QStringLiteral("    ShowImage(idx);") << QStringLiteral("}")
      << QStringLiteral("function NextImage(idx) {") << QStringLiteral("    if (isNaN(parseInt(idx)))")
      << QStringLiteral("        idx = 0;")
      << QStringLiteral("    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);") << QStringLiteral("}")
      << QStringLiteral("</SCRIPT>") << QStringLiteral("<style>") << QStringLiteral("    BR.clear {")
      << QStringLiteral("        height: 2px;") << QStringLiteral("        font-size: 2px;")
      << QStringLiteral("        clear: both;") << QStringLiteral("    }") << QStringLiteral("    #LoadAllImages {")
      << QStringLiteral("        display: none;") << QStringLiteral("    }");
    for (const char *id : {"ImageStart", "resolution"}) {
        l << QStringLiteral("    #%1 {").arg(QLatin1String(id)) << QStringLiteral("        float: left;")
          << QStringLiteral("        margin: 0 0px;") << QStringLiteral("        padding: 3px;")
          << QStringLiteral("        border: 3px solid #808080;");
        if (qstrcmp(id, "resolution") == 0)
            l << QStringLiteral("        display: none;");
        l << QStringLiteral("    }");
    }
    l << QStringLiteral("</style>") << QStringLiteral("</head>") << QStringLiteral("<body bgcolor=\"#272727\">")
      << QStringLiteral("<font face=Arial,Verdana>");
    QString heading = page.strTitle;
    if (!page.strTitle.isEmpty() && !page.strAuthor.isEmpty())
        heading += QStringLiteral(" - ") + page.strAuthor;
    else if (page.strTitle.isEmpty())
        heading = page.strAuthor;
    if (!heading.isEmpty())
        l << QStringLiteral(" <font size=\"6\" color=\"#cfcfcf\"> ") + Html(heading) + QStringLiteral("</br>");
    l << QStringLiteral("<div id=\"frame\">") << QStringLiteral(" <br class=\"clear\" />")
      << QStringLiteral(" <div id=\"content\">") << QStringLiteral("  <br class=\"clear\"/>")
      << QStringLiteral("  <div id=\"images-container\">")
      << QStringLiteral("    <div id='ImageStart'><img src=\"ImageSequence/0000.jpg\" id=\"Animation\" align=\"left\" "
                        "valign=\"top\" /></div>")
      << QStringLiteral("    <div id='resolution'><img src=\"ImageSequence/0000.jpg\" /></div>")
      << QStringLiteral("    <br class=\"clear\"/>") << QStringLiteral("  </div>") << QStringLiteral(" <br class=\"clear\"/>")
      << QStringLiteral(" </div>") << QStringLiteral(" <br class=\"clear\"/>") << QStringLiteral("</div>");
    QString preload = QStringLiteral("<div id=\"LoadAllImages\">");
    for (int n = 0; n < kFrames; ++n)
        preload += QStringLiteral(" <img src=\"ImageSequence/%1.jpg\" id=\"FP%2\"/>")
                       .arg(n, 4, 10, QLatin1Char('0'))
                       .arg(n);
    l << preload + QStringLiteral("</div>");
    l << QStringLiteral(" <font size=\"4\" color=\"#cfcfcf\">") + Html(page.strDate) + QStringLiteral(", ")
             + Html(page.strTime) + QStringLiteral("</font></br></br>");
    l << QStringLiteral(" <font size=\"5\" color=\"#cfcfcf\">") + Html(page.strCreatedWith) + QStringLiteral(" <a href=\"https://")
             + Html(page.strHomepage) + QStringLiteral("\">") + Html(page.strPageTitle) + QStringLiteral("</a></font></br>");
    l << QStringLiteral("</font>") << QStringLiteral("</body>") << QStringLiteral("<SCRIPT language=\"JavaScript\">")
      << QStringLiteral("    window.onload = function() \t{") << QStringLiteral("        StartAnimation();")
      << QStringLiteral("    }") << QStringLiteral("</SCRIPT>") << QStringLiteral("</html>");
    return l;
}

bool Write(const QString &path, const SPage &page, QString *error)
{
    QByteArray bytes;
    for (const QString &line : Lines(page))
        bytes += line.toUtf8() + '\n';
    WholeSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace WebAnimationPage
