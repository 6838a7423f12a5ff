import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Rukvad

ApplicationWindow {
    id: window
    width: 1280
    height: 800
    visible: true
    title: App.title
    font.family: Theme.fontFamily

    Material.theme: Material.System
    Material.primary: Theme.seed
    Material.accent: Theme.seed

    property alias stack: stack

    // showChangePasswordPopup: mode "login" or "change"; values {"username", "password"}.
    // The result arrives as changePasswordCompleted("success") or ("") when tapped away.
    signal changePasswordCompleted(string result)
    function showChangePasswordPopup(mode, values) {
        changePasswordDialog.openFor(mode, values.username || "", values.password || "")
    }
    function showSendMailDialog(message) {
        sendMailDialog.message = message
        sendMailDialog.open()
    }

    // Pushes a registered route; a route without a screen is not there to push.
    function pushRoute(name) {
        const url = App.screenUrl(name)
        if (url.toString() === "")
            return false
        stack.push(url)
        return true
    }
    function popToStart() { stack.pop(null) }
    // The table-order QR page for a table, over the current screen.
    function pushTableQr(tableId, store) {
        stack.push("qrc:/Rukvad/qml/tables/QRGenerateTablePage.qml",
                   { tableId: tableId, store: store })
    }
    // The main screen's drawer, for the screenshots.
    function setMainDrawerOpen(open) {
        const item = stack.currentItem
        if (!item || !item.drawer)
            return false
        if (open)
            item.openDrawer()
        else
            item.drawer.close()
        return true
    }
    function closeDialogs() {
        changePasswordDialog.close()
        sendMailDialog.close()
        glassPopup.close()
        confirmDialog.dismiss()
    }
    function clearToasts() {
        for (let i = toastLayer.children.length - 1; i >= 0; --i)
            toastLayer.children[i].destroy()
    }

    StackView {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        initialItem: LoginScreen {}
    }

    // Toasts float above pages and dialogs and never take input.
    Item {
        id: toastLayer
        parent: window.Overlay.overlay
        anchors.fill: parent
        z: 1000
    }
    Component { id: toastComponent; Toast {} }

    BusyDialog { id: savingDialog; objectName: "savingDialog" }
    BusyDialog { id: printingDialog; objectName: "printingDialog" }
    GlassPopup { id: glassPopup; objectName: "glassPopup" }
    ChangePasswordPopup {
        id: changePasswordDialog
        objectName: "changePasswordDialog"
        onCompleted: (result) => window.changePasswordCompleted(result)
    }
    GlassSendMailDialog { id: sendMailDialog; objectName: "sendMailDialog" }
    ConfirmDialog { id: confirmDialog; objectName: "confirmDialog" }
    ProgressDialog { id: progressDialog; objectName: "progressDialog" }
    LoadingDialog { id: loadingDialog; objectName: "loadingDialog" }

    // A valid stored session replaces the sign-in screen; back cannot return to it.
    Connections {
        target: App
        function onSessionResumed() { stack.replace(null, App.screenUrl("home")) }
    }

    Connections {
        target: FeedbackController
        function onToastRequested(kind, message, icon) {
            toastComponent.createObject(toastLayer, { kind: kind, message: message, icon: icon })
        }
        function onResultSnackRequested(success, message) {
            toastComponent.createObject(toastLayer, { kind: success ? "saved" : "notSaved", message: message,
                                                      icon: success ? "success" : "error" })
        }
        function onGlassPopupRequested(message, icon) { glassPopup.show(message, icon) }
        function onBusyDialogRequested(kind, title, subtitle) {
            const dialog = kind === "printing" ? printingDialog : savingDialog
            dialog.title = title
            dialog.subtitle = subtitle
            dialog.open()
        }
        function onBusyDialogCloseRequested(kind) {
            (kind === "printing" ? printingDialog : savingDialog).close()
        }
        function onConfirmRequested(id, title, message) { confirmDialog.ask(id, title, message) }
        function onProgressDialogRequested(kind) {
            (kind === "loading" ? loadingDialog : progressDialog).open()
        }
        function onProgressDialogCloseRequested() {
            progressDialog.close()
            loadingDialog.close()
        }
        function onRouteResetRequested(route) {
            const url = App.screenUrl(route)
            // The sign-in screen is the app's home, not a route: a logout starts it afresh.
            if (route === "login")
                stack.replace(null, Qt.resolvedUrl("login/LoginScreen.qml"))
            else if (url.toString() !== "")
                stack.replace(null, url)
            else
                stack.pop(null)
        }
    }
}
