import QtQuick
import QtQuick.Controls
import Rukvad

// The sale page: the large-screen layout from a shorter side of 600, the phone layout below;
// chosen again at every resize, the order itself lives in the sale state.
Item {
    id: root
    objectName: "salePage"
    readonly property bool large: Breakpoints.isLargeScreen(width, height)
    readonly property alias toolsSheet: tools

    readonly property SalePageController page: SalePageController {
        session: App.session
        onFocusClearRequested: root.forceActiveFocus()
        onScannerRequested: scanner.open()
        onScannerCloseRequested: scanner.close()
        onToolsRequested: tools.open()
    }
    readonly property CatalogueController catalogue: CatalogueController {
        session: App.session
        onFocusClearRequested: root.forceActiveFocus()
    }
    readonly property OrderController order: OrderController {
        session: App.session
        onQuantityPromptRequested: (title) => quantityPrompt.ask(title)
    }

    Component.onCompleted: {
        page.start()
        catalogue.startLayout(large)
    }
    onLargeChanged: catalogue.startLayout(large)

    Loader {
        id: layout
        anchors.fill: parent
        sourceComponent: root.large ? posLayout : homeLayout
    }
    Component {
        id: homeLayout
        HomeScreen { animator: flyLayer; page: root.page; catalogue: root.catalogue; order: root.order }
    }
    Component {
        id: posLayout
        PosScreen { animator: flyLayer; page: root.page; catalogue: root.catalogue; order: root.order }
    }

    AddToCartAnimator { id: flyLayer }

    ToolsScreenPage { id: tools }

    GlassIdDialog { id: quantityPrompt; order: root.order }

    // A USB barcode scanner typing its code and Enter: the product goes into the order.
    KeyboardWedge {
        window: root.Window.window
        active: root.visible
        onScanned: (code) => root.catalogue.addScanned(code)
    }

    GlassQRScannerScreen {
        id: scanner
        onCodeRead: (code) => root.page.scanned(code)
    }
}
