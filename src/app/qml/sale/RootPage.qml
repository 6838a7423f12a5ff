import QtQuick
import QtQuick.Controls
import Rukvad

// The sale page: the large-screen layout from a shorter side of 600, the phone layout below;
// chosen again at every resize, the order itself lives in the sale state.
Item {
    id: root
    objectName: "salePage"
    readonly property bool large: SaleController.isLargeScreen(width, height)

    Component.onCompleted: {
        SaleController.begin()
        SaleController.start(large)
    }
    onLargeChanged: SaleController.start(large)
    onWidthChanged: SaleController.setWindowSize(width, height)
    onHeightChanged: SaleController.setWindowSize(width, height)

    Loader {
        id: layout
        anchors.fill: parent
        sourceComponent: root.large ? posLayout : homeLayout
    }
    Component { id: homeLayout; HomeScreen { animator: flyLayer } }
    Component { id: posLayout; PosScreen { animator: flyLayer } }

    AddToCartAnimator { id: flyLayer }

    GlassIdDialog { id: quantityPrompt }

    GlassQRScannerScreen {
        id: scanner
        onCodeRead: (code) => SaleController.scanned(code)
    }

    Connections {
        target: SaleController
        function onPushRequested(route) {
            const window = root.ApplicationWindow.window
            if (window)
                window.pushRoute(route)
        }
        function onTableQrRequested(tableId, store) {
            const window = root.ApplicationWindow.window
            if (window)
                window.pushTableQr(tableId, store)
        }
        function onFocusClearRequested() { root.forceActiveFocus() }
        function onQuantityPromptRequested(title) { quantityPrompt.ask(title) }
        function onScannerRequested() { scanner.open() }
        function onScannerCloseRequested() { scanner.close() }
    }
}
