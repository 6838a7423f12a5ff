import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The signed-in user's screen: eight pages chosen from the drawer, all kept alive, the menu
// button and, while kitchen tickets fail, the printer warning.
Page {
    id: screen
    objectName: "mainScreen"
    background: GlassBackground {}

    readonly property alias controller: controller
    readonly property alias drawer: drawer
    readonly property alias reportSheet: reportSheet
    readonly property bool largeWindow: Math.min(width, height) >= 600
    readonly property int toolbarHeight: 56

    function openDrawer() {
        screen.forceActiveFocus()
        drawer.open()
    }

    MainScreenController {
        id: controller
        session: App.session
        onDrawerCloseRequested: drawer.close()
        onReportFilterRequested: (key) => {
            reportSheet.reportKey = key
            reportSheet.open()
        }
    }

    // A report asks for its days first; "ລາຍງານ" runs it for them.
    DateFilterSheet {
        id: reportSheet
        objectName: "reportDateSheet"
        property string reportKey
        checkRange: true
        onReported: controller.reportChosenFilter(reportKey)
    }
    Component.onCompleted: controller.start()

    ProgressBar {
        objectName: "mainScreenWaiting"
        anchors.centerIn: parent
        width: parent.width * 0.6
        indeterminate: true
        visible: !controller.hasUser
    }

    Item {
        anchors.fill: parent
        visible: controller.hasUser

        ProductsLoadingView {
            objectName: "mainScreenLoading"
            anchors.fill: parent
            visible: controller.loading
        }

        StackLayout {
            id: pages
            objectName: "mainScreenPages"
            anchors.fill: parent
            visible: !controller.loading
            currentIndex: controller.pageIndex
            Repeater {
                model: 8
                delegate: Loader {
                    required property int index
                    sourceComponent: index === 0 ? salePage
                                     : index === 1 ? productsPage
                                     : index === 2 ? documentReportPage
                                     : index === 5 ? productReportPage
                                     : index === 3 ? customersPage
                                     : index === 4 ? settingsPage
                                     : index === 6 ? laoQrPage
                                     : index === 7 ? ratesPage
                                     : placeholder
                    Component { id: salePage; RootPage {} }
                    Component { id: productsPage; ProductScreen {} }
                    Component { id: customersPage; CustomerScreen {} }
                    Component { id: settingsPage; SettingScreen { asPage: true } }
                    Component { id: documentReportPage; ReportScreen { mainController: controller } }
                    Component { id: productReportPage; ReportSaleByItemScreen { mainController: controller } }
                    Component { id: laoQrPage; GlassLaoQRApp { title: screen.controller.pageTitles[index] } }
                    Component { id: ratesPage; ExchangeRateScreen {} }
                    Component {
                        id: placeholder
                        PlaceholderPage { title: controller.pageTitles[index] }
                    }
                }
            }
        }

        GlassIconButton {
            objectName: "menuButton"
            iconName: "☰"
            width: screen.largeWindow ? 60 : 45
            height: 55
            radius: 16
            x: 8
            y: screen.largeWindow ? screen.toolbarHeight - 10 : screen.toolbarHeight
            onClicked: screen.openDrawer()
        }

        AnimatedPrinterWarning {
            objectName: "printerWarning"
            visible: controller.printerWarning
            reason: controller.printerWarningReason
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            onTapped: App.navigator.push("setprinter")
        }
    }

    BeautifulDrawer {
        id: drawer
        parent: screen
        controller: screen.controller
        onSettingsRequested: App.navigator.push("acount")
    }
}
