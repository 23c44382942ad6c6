#include "ui/painter/selectivepainter.h"

#include "ui/painter/sepa_image.h"
#include "ui/shell/shortcuthelper.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"
#include "ui/widgets/widgetlog.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QVBoxLayout>

const QString CSelectivePainter::STR_DIR_NAME = QStringLiteral("SelectivePainter");
const QString CSelectivePainter::ID_FILE_VERSION_MAJOR = QStringLiteral("VersionMajor");
const QString CSelectivePainter::ID_FILE_VERSION_MINOR = QStringLiteral("VersionMinor");

namespace {

const QString kIniName = QStringLiteral("SelectivePainter.ini");

// The names a save writes: the settings file and the buffer files.
bool IsOwnFileName(const QString &name)
{
    static const QRegularExpression own(
        QStringLiteral("^(SelectivePainter\\.ini|(Standard|Composite|Texture|3D)Mask\\d\\d\\.dat|CompositeImage\\d\\d\\.dat)$"));
    return own.match(name).hasMatch();
}

// Regular files (never links) of folder with the set's own names.
QStringList OwnFiles(const QString &folder)
{
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &e : entries)
        if (!e.isSymLink() && e.isFile() && IsOwnFileName(e.fileName()))
            names << e.fileName();
    return names;
}

// Moves the named files from one folder to another; on a failure the files
// already moved go back and false is returned.
bool MoveFiles(const QStringList &names, const QString &from, const QString &to)
{
    QStringList moved;
    for (const QString &n : names) {
        if (!QFile::rename(from + QLatin1Char('/') + n, to + QLatin1Char('/') + n)) {
            for (const QString &m : moved)
                QFile::rename(to + QLatin1Char('/') + m, from + QLatin1Char('/') + m);
            return false;
        }
        moved << n;
    }
    return true;
}

} // namespace

CSelectivePainter::CSelectivePainter(QWidget *parent, bool registered)
    : GUI::CDialog(parent), IProject(registered)
{
    QRect screen;
    if (QScreen *s = QGuiApplication::primaryScreen())
        screen = s->geometry();
    m_iWindowWidth = int(float(screen.right() - screen.left() + 1) * fWINDOW_SCALE);
    m_iWindowHeight = int(float(screen.bottom() - screen.top() + 1) * fWINDOW_SCALE);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(QCoreApplication::translate("CSelectivePainter", "Selective Painter Window"));
    setWindowOpacity(1.0);

    Helper::RegisterMetaTypes();
    qRegisterMetaType<CSePa_MaskDescription>("CSePa_MaskDescription");
    qRegisterMetaType<Helper::CMono16Buffer::SPixel>("TSePa_MaskBuffer_Pixel");

    m_pMasks = new CSePa_MaskContainer(this, this);
    m_pImages = new CSePa_ImageContainer(this, this);
    m_pPainter = new CSePa_Painter(this);
    m_pCentralControls = new CSePa_CentralControls(this);
    m_pPaintControls = new CSePa_PaintControls(this);
    m_pMainControls = new CSePa_MainControls(this);
    m_pMaskDisplayControls = new CSePa_MaskDisplayControls(this);
    m_pMaskControls = new CSePa_MaskControls(this);
    m_pPageControls = new CSePa_PageControls(this);

    auto *main = new QHBoxLayout(this);
    auto *left = new QVBoxLayout();
    auto *right = new QVBoxLayout();
    main->addLayout(left);
    main->addLayout(right);
    left->addWidget(m_pPaintControls);
    left->addWidget(m_pCentralControls, 1);
    right->addWidget(m_pMainControls);
    right->addWidget(m_pMaskDisplayControls);
    right->addWidget(m_pMaskControls);
    right->addWidget(m_pPageControls);

    CSePa_Image *canvas = m_pCentralControls->Canvas();
    connect(m_pMasks, &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPainter, &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentralControls, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(canvas, &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMainControls, &CSePa_MainControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskDisplayControls, &CSePa_MaskDisplayControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(m_pCentralControls, &CSePa_CentralControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pMaskControls, &CSePa_MaskControls::SigStopPainting, m_pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelected, m_pMasks, &CSePa_MaskContainer::OnSelectMask);
    connect(m_pMaskControls, &CSePa_MaskControls::SigSelectTexture, m_pCentralControls,
            &CSePa_CentralControls::OnOpenSelector);
    connect(m_pMaskControls, &CSePa_MaskControls::SigOpenColorWheel, m_pCentralControls,
            &CSePa_CentralControls::OnOpenColorWheel);
    connect(canvas, &CSePa_Image::SigImageEntered, m_pMaskControls, &CSePa_MaskControls::OnImageEntered);
    CSePa_Radar *radar = m_pMainControls->Radar();
    connect(radar, &CSePa_Radar::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(canvas, &CSePa_Image::SigSetZoomAera, radar, &CSePa_Radar::OnSetZoomAera);
    connect(m_pCentralControls->Selector(), &CSePa_Selector::SigTextureSelect, m_pMaskControls,
            &CSePa_MaskControls::TXT_OnSelect);
    connect(radar, &CSePa_Radar::SigSetZoomCenter, canvas, &CSePa_Image::OnSetZoomCenter);
    connect(radar, &CSePa_Radar::SigWheel, canvas, &CSePa_Image::OnWheel);
    Clear();
}

CSelectivePainter::~CSelectivePainter()
{
    Clear();
    delete m_pPageControls;
    delete m_pMaskControls;
    delete m_pMaskDisplayControls;
    delete m_pMainControls;
    delete m_pCentralControls;
    delete m_pPaintControls;
    delete m_pPainter;
    delete m_pImages;
    delete m_pMasks;
}

CSePa_Image *CSelectivePainter::Canvas() const { return m_pCentralControls->Canvas(); }

// --- opening and closing ---------------------------------------------------------------------

template <typename F>
void CSelectivePainter::Guarded(F &&f, bool clear)
{
    try {
        f();
    } catch (const std::exception &e) {
        ProcessException(e, clear);
    }
}

bool CSelectivePainter::Init()
{
    try {
        const Helper::CSize size = GetSourceImage().m_Size;
        m_pMasks->tCreateMasks(size);
        m_pMasks->tInit();
        m_pImages->tCreateImages(size);
        m_pImages->tInit();
        m_pPainter->tInit();
        m_pCentralControls->Init();
        m_pMainControls->Init();
        m_pPaintControls->Init();
        return true;
    } catch (const std::exception &e) {
        ProcessException(e, true);
        return false;
    }
}

void CSelectivePainter::Exit()
{
    m_pMainControls->Exit();
    m_pCentralControls->Exit();
    m_pPainter->Exit();
    m_pImages->Exit();
    m_pMasks->Exit();
}

bool CSelectivePainter::Show()
{
    const bool initialised = Init();
    int result = eCONTROLLED_CLOSED;
    if (initialised)
        result = GUI::CDialog::Show();
    Exit();
    const bool ok = initialised && result != eCONTROLLED_CLOSED;
    GUI::LogLine(QStringLiteral("CSelectivePainter::Show() -> Return value: %1").arg(ok ? 1 : 0));
    return ok;
}

void CSelectivePainter::showEvent(QShowEvent *event)
{
    Update(0x03);
    GUI::CDialog::showEvent(event);
}

void CSelectivePainter::reject()
{
    if (m_pCentralControls->IsImageActive())
        GUI::CDialog::reject();
}

void CSelectivePainter::Clear()
{
    GUI::LogLine(QStringLiteral("CSelectivePainter::Clear()"));
    m_pMaskDisplayControls->Clear();
    m_pPaintControls->Clear();
    m_pPainter->ResetData();
    m_pMasks->DestroyMasks();
    m_pImages->DestroyImages();
}

void CSelectivePainter::ProcessException(const std::exception &e, bool clear) const
{
    if (clear)
        const_cast<CSelectivePainter *>(this)->Clear();
    HDRMessageBox box(nullptr, QMessageBox::Critical, QStringLiteral("Critical Error"),
                      QStringLiteral("A system error has occurred: %1.").arg(QString::fromUtf8(e.what())), QString(),
                      QStringLiteral("OK"));
    GetWidgetHost()->ExecMessageBox(box);
}

void CSelectivePainter::Update(quint32 flags)
{
    m_pCentralControls->Update(flags);
    m_pMainControls->Update(flags);
    m_pMaskDisplayControls->Update(flags);
    m_pPaintControls->Update();
    m_pMaskControls->Update(flags);
    m_pPageControls->CSePa_ControlBase<GUI::CSectionFrame>::Update();
}

void CSelectivePainter::CreateShortcuts(CShortcutHelper *helper)
{
    if (!helper)
        return;
    helper->SetCategory(QStringLiteral("SelectivePainter"));
    m_pMaskDisplayControls->CreateShortcuts(helper);
    m_pCentralControls->CreateShortcuts(helper);
    m_pPaintControls->CreateShortcuts(helper);
    m_pMaskControls->CreateShortcuts(helper);
}

Helper::SImageMetric CSelectivePainter::GetSourceImage() const
{
    int w = 0, h = 0;
    const unsigned short *p = GetWidgetHost()->GetActualPPBuffer(&w, &h);
    if (!p)
        return Helper::SImageMetric();
    return Helper::SImageMetric(const_cast<unsigned short *>(p), Helper::CSize(w, h));
}

Helper::SImageMetric CSelectivePainter::GetHDRImage() const
{
    int w = 0, h = 0;
    const unsigned short *p = GetWidgetHost()->GetActualHDRBuffer(&w, &h);
    if (!p)
        return Helper::SImageMetric();
    return Helper::SImageMetric(const_cast<unsigned short *>(p), Helper::CSize(w, h));
}

// --- the pipeline's use ---------------------------------------------------------------------------

bool CSelectivePainter::ApplyToBuffer(unsigned short *buffer, const QSize &size, const unsigned short *reference) const
{
    if (!buffer || !reference || size.isEmpty())
        return false;
    SSePa_Data data = GetData();
    data.pusReference = const_cast<unsigned short *>(reference);
    data.pusSource = buffer;
    data.pusDestination = buffer;
    data.SetImageResolution(Helper::CSize(size));
    data.SetBrush(SSePa_Brush());
    return MP_UI_CalcSPEffects(&data) == 0;
}

SPainterMasks CSelectivePainter::GetStandardMasks() const
{
    SPainterMasks masks;
    const SSePa_Data &data = GetData();
    masks.iWidth = int(data.uiMaskWidth);
    masks.iHeight = int(data.uiMaskHeight);
    for (int i = 0; i < SPainterMasks::kCount; ++i)
        masks.pMasks[i] = data.apusStdMask[i];
    return masks;
}

// --- geometry ------------------------------------------------------------------------------------------

void CSelectivePainter::RotateRight()
{
    Guarded([&] { m_pMasks->tRotateRight(); m_pImages->tRotateRight(); m_pPainter->PrepareData(false); }, true);
}

void CSelectivePainter::RotateLeft()
{
    Guarded([&] { m_pMasks->tRotateLeft(); m_pImages->tRotateLeft(); m_pPainter->PrepareData(false); }, true);
}

void CSelectivePainter::Flip()
{
    Guarded([&] { m_pMasks->tFlip(); m_pImages->tFlip(); m_pPainter->PrepareData(false); }, true);
}

void CSelectivePainter::Mirror()
{
    Guarded([&] { m_pMasks->tMirror(); m_pImages->tMirror(); m_pPainter->PrepareData(false); }, true);
}

void CSelectivePainter::Crop(const Helper::CRect &rect)
{
    Guarded(
        [&] {
            m_pMasks->tCrop({}, rect);
            m_pImages->tCrop({}, rect);
            m_pPainter->PrepareData(false);
        },
        true);
}

// --- project part ---------------------------------------------------------------------------------------

void CSelectivePainter::tSaveInto(const QString &target) const
{
    QSettings ini(target + QLatin1Char('/') + kIniName, QSettings::IniFormat);
    ini.setValue(ID_FILE_VERSION_MAJOR, kVersionMajor);
    ini.setValue(ID_FILE_VERSION_MINOR, kVersionMinor);
    GUI::LogLine(QStringLiteral("CSelectivePainter::SaveProject() -> Saving data version  V%1.%2")
                     .arg(kVersionMajor)
                     .arg(kVersionMinor));
    m_pMasks->tSave(ini, target);
    m_pImages->tSave(ini, target);
    ini.sync();
    if (ini.status() != QSettings::NoError)
        throw Helper::CExceptionIOFailure();
}

void CSelectivePainter::SaveProject(QSettings &, const QString &folder) const
{
    try {
        GUI::LogLine(QStringLiteral("CSelectivePainter::SaveProject() -> ") + folder);
        const QString dir = folder + QLatin1Char('/') + STR_DIR_NAME;
        const QFileInfo info(dir);
        if (info.isSymLink() || (!info.isDir() && !QDir().mkpath(dir)))
            return;
        // The new set first goes into a folder of its own beside the old one.
        QTemporaryDir fresh(folder + QStringLiteral("/.") + STR_DIR_NAME + QStringLiteral("-new-XXXXXX"));
        QTemporaryDir old(folder + QStringLiteral("/.") + STR_DIR_NAME + QStringLiteral("-old-XXXXXX"));
        if (!fresh.isValid() || !old.isValid())
            throw Helper::CExceptionIOFailure();
        tSaveInto(fresh.path());
        // Swap: the old set's own files aside, the new ones in; any failure
        // puts the old set back.
        const QStringList oldNames = OwnFiles(dir);
        const QStringList newNames = OwnFiles(fresh.path());
        if (!MoveFiles(oldNames, dir, old.path()))
            throw Helper::CExceptionIOFailure();
        if (!MoveFiles(newNames, fresh.path(), dir)) {
            MoveFiles(oldNames, old.path(), dir);
            throw Helper::CExceptionIOFailure();
        }
    } catch (const std::exception &e) {
        ProcessException(e, false);
    }
}

void CSelectivePainter::LoadProject(QSettings &, const QString &folder)
{
    try {
        GUI::LogLine(QStringLiteral("CSelectivePainter::tLoadProject() -> ") + folder);
        Clear();
        const QString dir = folder + QLatin1Char('/') + STR_DIR_NAME;
        const QString file = dir + QLatin1Char('/') + kIniName;
        if (!QFileInfo(dir).isDir() || !QFileInfo(file).isFile())
            return;
        QSettings ini(file, QSettings::IniFormat);
        const int major = ini.value(ID_FILE_VERSION_MAJOR, -1).toInt();
        const int minor = ini.value(ID_FILE_VERSION_MINOR, -1).toInt();
        GUI::LogLine(QStringLiteral("CSelectivePainter::tLoadProject() -> Found data version  V%1.%2").arg(major).arg(minor));
        if (major != 1 && major != 2)
            return;
        const TSePa_Version version(major, minor);
        m_pMasks->tLoad(ini, dir, version);
        m_pImages->tLoad(ini, dir, version);
        m_pPainter->PrepareData(false);
    } catch (const std::exception &e) {
        ProcessException(e, true);
    }
}
