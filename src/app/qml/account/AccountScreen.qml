import QtQuick
import QtQuick.Controls
import Rukvad

// The signed-in shop's profile: the header with the cover and avatar, the five fields (each
// edited in its sheet), the password change and the shop's bank payment QR.
Page {
    id: screen
    objectName: "accountScreen"
    readonly property AccountController controller: AccountController { session: App.session }
    readonly property alias editSheet: editSheet
    readonly property alias imageSheet: imageSheet
    background: GlassBackground {}

    function edit(column) {
        for (const f of screen.controller.fields) {
            if (f.column === column) {
                editSheet.openFor(screen.controller.userId, f.column, f.value, f.label)
                return
            }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 32
        clip: true
        Column {
            id: content
            width: parent.width
            spacing: 12

            StoreHeader {
                width: parent.width
                cover: screen.controller.cover
                avatar: screen.controller.avatar
                //: Sample title; a fixed text
                title: qsTr("My shop")
                onBack: App.navigator.pop()
                onAvatarTapped: imageSheet.openFor("profile")
                onCoverTapped: imageSheet.openFor("cover")
            }
            Repeater {
                model: screen.controller.fields
                delegate: GlassTile {
                    required property var modelData
                    objectName: "accountField_" + modelData.column
                    x: 16
                    width: content.width - 32
                    title: modelData.label
                    subtitle: modelData.value.length > 0 ? modelData.value : "—"
                    iconName: modelData.icon
                    onTapped: editSheet.openFor(screen.controller.userId, modelData.column,
                                                modelData.value, modelData.label)
                    Text { anchors.right: parent.right; anchors.rightMargin: 14; anchors.verticalCenter: parent.verticalCenter; text: "›"; color: "white"; font.pixelSize: 22 }
                }
            }
            GlassTile {
                objectName: "accountChangePassword"
                x: 16
                width: content.width - 32
                //: Lao original; faithful translation
                title: qsTr("Change password")
                iconName: "password"
                onTapped: ApplicationWindow.window.showChangePasswordPopup(
                              "change", { username: screen.controller.username, password: "" })
            }
            GlassTile {
                objectName: "accountBankQrPicture"
                x: 16
                width: content.width - 32
                //: English original; faithful translation
                title: qsTr("Bank QR picture")
                iconName: "image"
                onTapped: imageSheet.openFor("qrbank")
            }
            GradientButton {
                objectName: "accountBankQr"
                anchors.horizontalCenter: parent.horizontalCenter
                //: Lao original; faithful translation
                text: "▦  " + qsTr("Payment QR code")
                onClicked: ApplicationWindow.window.showBankQr(screen.controller.userId,
                                                              screen.controller.avatar,
                                                              screen.controller.shopName)
            }
        }
    }

    UpdateUserScreen { id: editSheet }
    PopupImageSelect { id: imageSheet; controller: screen.controller }
}
