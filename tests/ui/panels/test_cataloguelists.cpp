// The catalogue panels with the shipped catalogue: blocks and their order,
// the filter rules, the titles with counts, the lists' context menus, the
// stack activation commands and the panel state kept in collapsibles.ini.
#include "dockfixture.h"
#include "promptsfixture.h"

#include "ui/stackeditor/stacklistwidget.h"
#include "ui/widgets/collapsible.h"
#include "ui/widgets/controls.h"

#include "icons/icontheme.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidgetItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "MP_properties.h"

namespace {

QString header(const HDRCollapsible *panel)
{
    for (const QLabel *label : panel->findChildren<QLabel *>())
        if (!label->text().isEmpty())
            return label->text();
    return QString();
}

QStringList visibleNames(const QListWidget *list)
{
    QStringList names;
    for (int r = 0; r < list->count(); ++r)
        if (!list->item(r)->isHidden())
            names << list->item(r)->text();
    return names;
}

// A right click at pos of the list's viewport (null: far below the rows).
void rightClick(QListWidget *list, const QListWidgetItem *item)
{
    list->doItemsLayout();
    const QPoint pos = item ? list->visualItemRect(item).center() : QPoint(5, list->viewport()->height() - 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
    QCoreApplication::sendEvent(list->viewport(), &event);
}

class CatalogueListTest : public DockTest
{
protected:
    static void SetUpTestSuite() { IconTheme::install(); }
    void SetUp() override
    {
        DockTest::SetUp();
        build();
        list = dock->CatalogueList();
    }
    HDRPostProcessListWidget *list = nullptr;
    MenuRecorder menus;
};

} // namespace

TEST(CatalogueOrder, CaseInsensitiveByCodeUnits)
{
    const struct {
        const char *a, *b;
        bool less;
    } cases[] = {
        {"abc", "ABD", true},          {"ABD", "abc", false},
        {"Licht/Schatten färben", "manueller RGB-Punkt", true},
        {"manueller RGB-Punkt", "RGB Transformation", true},
        {"zebra", "\xc3\xa9t\xc3\xa9", true}, // é sorts after z by code unit
        {"Same", "sAME", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HDRPostProcessingDockWidget::caseInsensitiveLessThan(QString::fromUtf8(c.a), QString::fromUtf8(c.b)),
                  c.less)
            << c.a << " < " << c.b;
}

TEST_F(CatalogueListTest, ShippedCatalogueFormsSortedBlocksAndCountsThem)
{
    ASSERT_EQ(list->count(), 69);
    ASSERT_EQ(dock->m_pTonemappingList->count(), 1);
    EXPECT_EQ(header(dock->m_pPostProcessCollapsible), QStringLiteral("Post-Processing Filter (69/69)"));
    EXPECT_EQ(header(dock->m_pTonemappingCollapsible), QStringLiteral("Tonemapping (1)"));
    EXPECT_TRUE(dock->m_pTonemappingCollapsible->isHidden());
    EXPECT_FALSE(dock->m_pPostProcessCollapsible->IsOpened());

    // Blocks by type colour in the order mask, enhance, exposure, color,
    // smooth; each sorted without regard to case.
    const int typeOf[] = {7, 1, 3, 4, 5};
    int block = 0;
    for (int r = 0; r < list->count(); ++r) {
        const QColor colour = list->item(r)->background().color();
        auto colourOf = [](int t) {
            const int *c = HDRPostProcessingDockWidget::s_PPOperatorColors[t];
            return QColor(c[0], c[1], c[2], c[3]);
        };
        if (colour != colourOf(typeOf[block])) {
            ++block;
            ASSERT_LT(block, 5) << "row " << r;
            ASSERT_EQ(colour, colourOf(typeOf[block])) << "row " << r;
        } else if (r > 0) {
            EXPECT_FALSE(HDRPostProcessingDockWidget::caseInsensitiveLessThan(list->item(r)->text(),
                                                                              list->item(r - 1)->text()))
                << list->item(r)->text().toStdString();
        }
    }
    EXPECT_EQ(block, 4);
    const QStringList names = visibleNames(list);
    const auto at = [&](const char *name) { return names.indexOf(QString::fromUtf8(name)); };
    // In the colour block, a lower-case initial sorts like the capital one.
    ASSERT_GE(at("Licht/Schatten färben"), 0);
    EXPECT_LT(at("Licht/Schatten färben"), at("manueller RGB-Punkt"));
    EXPECT_LT(at("manueller RGB-Punkt"), at("RGB Transformation"));
    EXPECT_EQ(list->item(at("Licht/Schatten färben"))->background(), list->item(at("RGB Transformation"))->background());
}

TEST_F(CatalogueListTest, SearchCategoriesPanoramaAndImportanceCombine)
{
    // Search: anywhere in the name, any case; at most 100 characters.
    QTest::keyClicks(dock->m_pFilterSearchEdit, QStringLiteral("RAUSCH"));
    const QStringList found = visibleNames(list);
    ASSERT_FALSE(found.isEmpty());
    EXPECT_LT(found.size(), 69);
    for (const QString &name : found)
        EXPECT_TRUE(name.contains(QStringLiteral("rausch"), Qt::CaseInsensitive)) << name.toStdString();
    EXPECT_EQ(header(dock->m_pPostProcessCollapsible),
              QStringLiteral("Post-Processing Filter (%1/69)").arg(found.size()));
    dock->m_pFilterSearchEdit->setText(QString(150, QLatin1Char('x')));
    EXPECT_EQ(dock->m_pFilterSearchEdit->text().size(), 100);
    dock->m_pFilterSearchEdit->clear();
    EXPECT_EQ(visibleNames(list).size(), 69);

    // None and all switch the seven categories, never the panorama toggle.
    dock->m_pFilterPanoramaButton->click();
    ASSERT_TRUE(dock->m_pFilterPanoramaButton->isChecked());
    const int panoramic = int(visibleNames(list).size());
    EXPECT_LT(panoramic, 69);
    for (int r = 0; r < list->count(); ++r)
        if (!list->item(r)->isHidden())
            EXPECT_TRUE(dock->OperatorTemplate(dock->FindOperatorListItemIdx(list->item(r)->data(Qt::UserRole).toUInt()))
                            .bPano);
    dock->m_pFilterNoneButton->click();
    EXPECT_EQ(header(dock->m_pPostProcessCollapsible), QStringLiteral("Post-Processing Filter (0/69)"));
    EXPECT_TRUE(dock->m_pFilterPanoramaButton->isChecked());
    dock->m_pFilterAllButton->click();
    EXPECT_EQ(visibleNames(list).size(), panoramic);
    dock->m_pFilterPanoramaButton->click();

    // One category off hides exactly its block.
    dock->m_pFilterMaskButton->click();
    for (int r = 0; r < list->count(); ++r) {
        const int *c = HDRPostProcessingDockWidget::s_PPOperatorColors[7];
        EXPECT_EQ(list->item(r)->isHidden(), list->item(r)->background().color() == QColor(c[0], c[1], c[2], c[3]));
    }
    dock->m_pFilterMaskButton->click();

    // Importance 2 keeps level 2 only; a second click keeps it chosen.
    for (int click = 0; click < 2; ++click) {
        dock->m_pImportance2Button->click();
        EXPECT_TRUE(dock->m_pImportance2Button->isChecked());
        EXPECT_FALSE(dock->m_pImportanceAllButton->isChecked());
    }
    int levelTwo = 0;
    for (int r = 0; r < list->count(); ++r) {
        const QString kernel =
            dock->OperatorTemplate(dock->FindOperatorListItemIdx(list->item(r)->data(Qt::UserRole).toUInt())).strKernel;
        const int level = MP_UI_getKernelImportance(kernel.toUtf8().constData());
        EXPECT_EQ(list->item(r)->isHidden(), level != 2) << kernel.toStdString();
        levelTwo += level == 2;
    }
    EXPECT_GT(levelTwo, 0);
    dock->m_pImportanceAllButton->click();
    EXPECT_EQ(visibleNames(list).size(), 69);
}

TEST_F(CatalogueListTest, CatalogueMenuShowsAndSwitchesTheCategories)
{
    // The full catalogue fills the list: search first to leave empty space.
    dock->m_pFilterSearchEdit->setText(QStringLiteral("rausch"));
    rightClick(list, nullptr);
    ASSERT_EQ(menus.runs, 1);
    const QList<QAction *> expected = {list->m_pFilterAllAct,      list->m_pFilterNoneAct,     nullptr,
                                       list->m_pFilterMaskAct,     list->m_pFilterEnhanceAct,  list->m_pFilterExposureAct,
                                       list->m_pFilterColorizeAct, list->m_pFilterSmoothAct};
    EXPECT_EQ(menus.entries, expected);
    EXPECT_EQ(menus.icons[3], QStringLiteral("FilterListMaskActive"));

    menus.choose = list->m_pFilterMaskAct;
    rightClick(list, nullptr);
    EXPECT_FALSE(dock->m_pFilterMaskButton->isChecked());
    rightClick(list, nullptr);
    EXPECT_EQ(menus.icons[3], QStringLiteral("FilterListMaskInActive"));

    // Over an item "hinzufügen" comes first and adds the operator.
    edit();
    dock->m_pFilterSearchEdit->clear();
    dock->m_pFilterAllButton->click();
    menus.choose = list->m_pAddAct;
    rightClick(list, list->item(0));
    EXPECT_EQ(menus.entries.mid(0, 3), (QList<QAction *>{list->m_pAddAct, nullptr, list->m_pFilterAllAct}));
    ASSERT_EQ(stack.m_vecOperators.size(), 1);
    EXPECT_EQ(dock->StackList()->item(0)->text(), list->item(0)->text());

    // The tone-mapping list has no menu over empty space.
    const int runs = menus.runs;
    rightClick(dock->m_pTonemappingList, nullptr);
    EXPECT_EQ(menus.runs, runs);
}

class StackListTest : public CatalogueListTest
{
protected:
    void SetUp() override
    {
        CatalogueListTest::SetUp();
        stackList = dock->StackList();
    }
    // A stack of n operators, the k-th marked by its first slider value.
    void take(int n)
    {
        for (int i = 0; i < n; ++i) {
            SOperator o = dock->OperatorTemplate(i % 3);
            SParameter p;
            p.eType = eSLIDER;
            p.pfValues[0] = float(i);
            o.vecParameters = {p};
            stack.m_vecOperators.append(o);
        }
        edit();
    }
    QVector<int> marks() const
    {
        QVector<int> m;
        for (const SOperator &o : stack.m_vecOperators)
            m << int(o.vecParameters[0].pfValues[0]);
        return m;
    }
    QVector<bool> checks() const
    {
        QVector<bool> c;
        for (int r = 0; r < stackList->count(); ++r)
            c << (stackList->item(r)->checkState() == Qt::Checked);
        return c;
    }
    _QListWidget *stackList = nullptr;
    PromptsOff prompts;
};

TEST_F(StackListTest, HeightAndTitleFollowTheRows)
{
    const struct {
        int rows, height;
    } cases[] = {{0, 22}, {1, 43}, {199, 4182}, {250, 4182}};
    for (const auto &c : cases) {
        stack.m_vecOperators.clear();
        take(c.rows);
        EXPECT_EQ(stackList->height(), c.height) << c.rows << " rows";
        EXPECT_EQ(stackList->minimumHeight(), c.height);
    }
    // Rows move inside the stack list only; the catalogue lists start no drag.
    EXPECT_EQ(stackList->dragDropMode(), QAbstractItemView::InternalMove);
    EXPECT_FALSE(dock->CatalogueList()->dragEnabled());
    EXPECT_FALSE(dock->m_pTonemappingList->dragEnabled());
    stack.m_vecOperators.clear();
    take(3);
    stackList->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(dock->m_pStackGroupBox->title(), QStringLiteral("gewählte Filter (2/3)"));
}

TEST_F(StackListTest, MenuEntriesDependOnTheRow)
{
    take(0);
    rightClick(stackList, nullptr);
    EXPECT_EQ(menus.entries, (QList<QAction *>{stackList->m_pFilterAllActivateAct, stackList->m_pFilterAllDeactivateAct,
                                               nullptr, stackList->m_pRemoveAllAct}));

    take(1);
    rightClick(stackList, stackList->item(0));
    EXPECT_EQ(menus.entries,
              (QList<QAction *>{stackList->m_pDeactivateAct, nullptr, stackList->m_pFilterAllActivateAct,
                                stackList->m_pFilterAllToggleAct, stackList->m_pFilterAllSingleAct,
                                stackList->m_pFilterAllDeactivateAct, nullptr, stackList->m_pCopyAct,
                                stackList->m_pResetAct, nullptr, stackList->m_pRemoveAct, stackList->m_pRemoveAllAct}));
    EXPECT_EQ(menus.icons[0], QStringLiteral("KontextMenuActive"));

    // Deactivating through the menu reaches the operator and recomputes.
    menus.choose = stackList->m_pDeactivateAct;
    rightClick(stackList, stackList->item(0));
    EXPECT_FALSE(stack.m_vecOperators[0].bActive);
    EXPECT_EQ(host.recomputes, 1);
    rightClick(stackList, stackList->item(0));
    EXPECT_EQ(menus.entries.first(), stackList->m_pActivateAct);
}

TEST_F(StackListTest, MovingRowsReordersTheStack)
{
    take(4);
    QSignalSpy spy(stackList, &_QListWidget::orderChanged);
    rightClick(stackList, stackList->item(0));
    EXPECT_FALSE(menus.entries.contains(stackList->m_pToTopAct));
    EXPECT_TRUE(menus.entries.contains(stackList->m_pToBottomAct));

    menus.choose = stackList->m_pToTopAct;
    rightClick(stackList, stackList->item(2));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(QVector<unsigned>(_QListWidget::OldIndexList.begin(), _QListWidget::OldIndexList.end()),
              QVector<unsigned>({2, 0, 1, 3}));
    EXPECT_EQ(marks(), QVector<int>({2, 0, 1, 3}));
    EXPECT_EQ(stackList->currentRow(), 0);

    menus.choose = stackList->m_pToBottomAct;
    rightClick(stackList, stackList->item(1));
    EXPECT_EQ(marks(), QVector<int>({2, 1, 3, 0}));
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(StackListTest, ActivationCommandsWriteFlagsAndRecomputeOnce)
{
    take(4);
    const struct {
        QPushButton *button;
        QVector<int> selected;
        QVector<bool> expected;
    } cases[] = {
        {dock->m_pFilterAllDeactivateButton, {}, {false, false, false, false}},
        {dock->m_pFilterAllToggleButton, {}, {true, false, false, false}},
        {dock->m_pFilterAllToggleButton, {2}, {true, true, true, false}},
        {dock->m_pFilterAllSingleButton, {}, {false, false, false, false}},
        {dock->m_pFilterAllSingleButton, {3}, {false, false, false, true}},
        {dock->m_pFilterAllActivateButton, {}, {true, true, true, true}},
        {dock->m_pFilterAllActivateButton, {}, {true, true, true, true}}, // no change still recomputes
    };
    for (const auto &c : cases) {
        stackList->clearSelection();
        for (int r : c.selected)
            stackList->item(r)->setSelected(true);
        host.recomputes = 0;
        host.flags.clear();
        c.button->click();
        EXPECT_EQ(checks(), c.expected);
        QVector<bool> flags;
        for (const SOperator &o : stack.m_vecOperators)
            flags << o.bActive;
        EXPECT_EQ(flags, c.expected);
        EXPECT_EQ(host.flags, QStringList{QStringLiteral("10")});
    }

    // The menu entries click the hidden buttons.
    menus.choose = stackList->m_pFilterAllDeactivateAct;
    rightClick(stackList, nullptr);
    EXPECT_EQ(checks(), QVector<bool>(4, false));
    EXPECT_EQ(dock->m_pStackGroupBox->title(), QStringLiteral("gewählte Filter (0/4)"));
}

TEST_F(StackListTest, DoubleClickAndMenuEditTheRows)
{
    take(3);
    menus.choose = stackList->m_pCopyAct;
    rightClick(stackList, stackList->item(1));
    EXPECT_EQ(marks(), QVector<int>({0, 1, 2, 1}));

    menus.choose = stackList->m_pRemoveAct;
    rightClick(stackList, stackList->item(0));
    EXPECT_EQ(marks(), QVector<int>({1, 2, 1}));

    emit stackList->itemDoubleClicked(stackList->item(1));
    EXPECT_EQ(marks(), QVector<int>({1, 1}));
    EXPECT_EQ(stackList->count(), 2);
    EXPECT_TRUE(host.questions.isEmpty());

    menus.choose = stackList->m_pRemoveAllAct;
    rightClick(stackList, nullptr);
    EXPECT_TRUE(stack.m_vecOperators.isEmpty());
    EXPECT_EQ(stackList->count(), 0);
}

TEST_F(CatalogueListTest, PanelStateIsKeptInCollapsiblesIni)
{
    const QString path = host.userFolder + QStringLiteral("collapsibles.ini");
    dock->SetInitialUserPath(host.userFolder);
    dock->CollapsiblesFromSettings(); // no file: as built
    EXPECT_FALSE(dock->m_pPostProcessCollapsible->IsOpened());
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("PostProcessingDock/PostProcess"), true);
    }
    dock->CollapsiblesFromSettings();
    EXPECT_TRUE(dock->m_pPostProcessCollapsible->IsOpened());

    dock->m_pPostProcessCollapsible->Collapse(false);
    dock->CollapsiblesToSettings();
    QSettings written(path, QSettings::IniFormat);
    EXPECT_EQ(written.allKeys(), (QStringList{QStringLiteral("PostProcessingDock/PostProcess"),
                                              QStringLiteral("PostProcessingDock/Radar")}));
    EXPECT_EQ(written.value(QStringLiteral("PostProcessingDock/PostProcess")).toString(), QStringLiteral("false"));
    EXPECT_EQ(written.value(QStringLiteral("PostProcessingDock/Radar")).toString(), QStringLiteral("true"));

    // A folder that cannot be written keeps the old file and closing goes on.
    dock->SetInitialUserPath(host.userFolder + QStringLiteral("missing/"));
    dock->CollapsiblesToSettings();
    EXPECT_FALSE(QFile::exists(host.userFolder + QStringLiteral("missing/collapsibles.ini")));
}
