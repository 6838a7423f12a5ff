import QtQuick
import QtQuick.Controls
import Rukvad

// "ຕັ້ງຄ່າບິນຮັບເງິນ": the receipt logo box, the shop name and the telephone number that head
// every receipt. The route opens it in mode "add" with no products.
Page {
    id: screen
    objectName: "setReceiptPage"
    property string mode: "add"
    property var products: []
    readonly property alias controller: receipt
    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: "#43A047" }
            GradientStop { position: 1; color: "#1B5E20" }
        }
    }

    ReceiptSettingsController {
        id: receipt
        session: App.session
        mode: screen.mode
        onSaved: App.navigator.pop()
    }

    GlassAppBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        //: Lao original; faithful translation
        title: qsTr("Receipt settings")
        onBack: App.navigator.pop()
        GlassButton {
            objectName: "receiptSave"
            iconName: "💾"
            enabled: !receipt.saving
            //: Lao original; faithful translation
            text: qsTr("Save")
            onClicked: receipt.save()
        }
    }

    // A tap outside the fields drops the keyboard.
    TapHandler { onTapped: screen.forceActiveFocus() }

    Column {
        anchors.top: bar.bottom
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 600)
        spacing: 14

        Text {
            //: Lao original; faithful translation
            text: qsTr("Receipt logo")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
        Rectangle {
            objectName: "receiptLogoBox"
            width: 140
            height: 140
            radius: 14
            color: Qt.rgba(1, 1, 1, 0.12)
            border.color: Qt.rgba(1, 1, 1, 0.45)
        }
        AppTextField {
            objectName: "receiptShopName"
            width: parent.width
            //: Lao original; faithful translation
            label: qsTr("Shop name")
            //: Lao original; faithful translation
            placeholderText: qsTr("Shop name")
            text: receipt.shopName
            hasError: receipt.error !== ""
            onTextEdited: receipt.shopName = text
        }
        AppTextField {
            objectName: "receiptPhone"
            width: parent.width
            //: Lao original; faithful translation
            label: qsTr("Telephone number")
            //: Lao original; faithful translation
            placeholderText: qsTr("e.g. 020-123-4567")
            inputMethodHints: Qt.ImhDialableCharactersOnly
            text: receipt.phone
            hasError: receipt.error !== ""
            onTextEdited: receipt.phone = text
        }
        Text {
            objectName: "receiptError"
            width: parent.width
            visible: text !== ""
            wrapMode: Text.WordWrap
            text: receipt.error
            color: "#FFE082"
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
    }
}
