import QtQuick
import QtQuick.Controls
import Rukvad

// The shop's own bank QR picture as a bottom sheet: the avatar and shop name, the picture,
// the note, and "Copy link" (the account's id), "Share" (the card handed to the desktop) and
// "Save" (the card to a file chosen in the platform's dialog). Messages show for 4 seconds.
Popup {
    id: sheet
    objectName: "bankQrSheet"
    property alias accountId: bank.accountId
    property alias avatar: bank.avatar
    property alias shopName: bank.shopName
    readonly property BankQrSheetController controller: BankQrSheetController {
        id: bank
        session: App.session
        onMessageShown: (message, success) => {
            snack.text = message
            snack.success = success
            snack.open()
            snackTimer.restart()
        }
    }

    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 400
    height: content.implicitHeight + 48
    modal: true
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    padding: 0
    background: Rectangle { radius: 24; color: Qt.rgba(0.05, 0.25, 0.1, 0.96) }

    // Draws the card and hands the picture on.
    function withCard(use) {
        if (!card.visible || card.width <= 0) {
            use(null)
            return
        }
        card.grabToImage((result) => use(result.image), Qt.size(card.width * 3, card.height * 3))
    }

    Column {
        id: content
        anchors.top: parent.top
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 460)
        spacing: 12

        GlassCard {
            id: card
            objectName: "bankQrCard"
            width: parent.width
            height: cardColumn.implicitHeight + 28
            Column {
                id: cardColumn
                anchors.fill: parent
                anchors.margins: 14
                spacing: 10
                Row {
                    width: parent.width
                    spacing: 8
                    SafeNetworkImage {
                        width: 30; height: 30; cornerRadius: 15
                        url: bank.avatar
                    }
                    Text {
                        width: parent.width - 30 - 40 - 16
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        text: bank.shopName
                        color: "#DDDDDD"
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                    }
                    GlassIconButton { objectName: "bankQrClose"; iconName: "close"; onClicked: sheet.close() }
                }
                SafeNetworkImage {
                    objectName: "bankQrPicture"
                    width: parent.width
                    height: 220
                    url: bank.pictureUrl
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    //: Lao original; faithful translation
                    text: qsTr("The payment QR will appear on the receipt\nof the QR Order system.")
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10
                    GlassButton {
                        objectName: "bankQrCopy"
                        //: English original; faithful translation
                        text: qsTr("Copy link")
                        onClicked: bank.copyLink()
                    }
                    GlassButton {
                        objectName: "bankQrShare"
                        //: English original; faithful translation
                        text: qsTr("Share")
                        onClicked: sheet.withCard((image) => bank.share(image))
                    }
                    GlassButton {
                        objectName: "bankQrSave"
                        //: English original; faithful translation
                        text: qsTr("Save")
                        onClicked: saveDialog.ask(bank.suggestedName())
                    }
                }
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            //: Lao original; faithful translation
            text: qsTr("Tap here to edit")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.underline: true
        }
    }

    // Nothing is written until a file is chosen.
    ExportDialog {
        id: saveDialog
        objectName: "bankQrSaveDialog"
        defaultSuffix: "png"
        nameFilters: ["PNG (*.png)"]
        onChosen: (destination) => sheet.withCard((image) => bank.save(image, destination))
    }

    Popup {
        id: snack
        objectName: "bankQrMessage"
        property alias text: snackText.text
        property bool success: false
        parent: Overlay.overlay
        x: (parent.width - width) / 2
        y: parent.height - height - 24
        width: Math.min(parent.width - 32, 480)
        height: snackText.implicitHeight + 24
        background: Rectangle {
            radius: 8
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: snack.success ? "#1ABC9C" : "#E74C3C" }
                GradientStop { position: 1; color: snack.success ? "#2ECC71" : "#C0392B" }
            }
        }
        Text { id: snackText; anchors.centerIn: parent; width: parent.width - 24; wrapMode: Text.WordWrap; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 14 }
        Timer { id: snackTimer; interval: 4000; onTriggered: snack.close() }
    }
}
