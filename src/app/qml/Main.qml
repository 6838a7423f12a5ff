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
    // The shop's bank QR sheet (the account screen opens it).
    function showBankQr(accountId, avatar, shopName) {
        bankQrSheet.accountId = accountId
        bankQrSheet.avatar = avatar
        bankQrSheet.shopName = shopName
        bankQrSheet.open()
    }
    function closeDialogs() {
        changePasswordDialog.close()
        sendMailDialog.close()
        glassPopup.close()
        confirmDialog.dismiss()
        evqrPopup.close()
        bankQrSheet.close()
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

    // The one place screens change: every push, pop and reset comes from the navigator.
    Binding { target: App.navigator; property: "depth"; value: stack.depth }
    Binding { target: App.navigator; property: "windowSize"; value: Qt.size(window.width, window.height) }
    Connections {
        target: App.navigator
        function onPushRequested(route, screen, properties) { stack.push(screen, properties) }
        function onPopRequested() { stack.pop() }
        function onReplaceAllRequested(route, screen) { stack.replace(null, screen) }
    }

    // Toasts float above pages and dialogs and never take input: the layer is disabled, so
    // the overlay does not count it as what lies under the pointer (while it did, the wheel
    // over an open drawer or sheet was taken for the screen beneath and dropped).
    Item {
        id: toastLayer
        parent: window.Overlay.overlay
        anchors.fill: parent
        z: 1000
        enabled: false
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
    CreateEVQRPopup { id: evqrPopup; laoQr: App.session.laoQr }
    QrAcountBank { id: bankQrSheet }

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
    }
}
