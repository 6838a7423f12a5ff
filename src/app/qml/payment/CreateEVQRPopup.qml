import QtQuick
import QtQuick.Controls
import Rukvad

// The dynamic Lao QR code waiting for the customer's bank app: its title, the code and the
// amount. It follows the session's Lao QR state: it opens when a code is shown, closes when
// the bank's payment settles it, and every way it closes (tapped away, Escape, closed from
// the code) is reported back, so the popup-open flag never outlives it.
Popup {
    id: popup
    objectName: "evqrPopup"
    required property LaoQrPayment laoQr

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width * 0.9 : 360, 380)
    height: column.implicitHeight + 48
    modal: true
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    padding: 0
    background: DialogSurface { radius: 24 }

    Connections {
        target: popup.laoQr
        function onPopupChanged() {
            if (popup.laoQr.popupOpen && !popup.opened)
                popup.open()
            else if (!popup.laoQr.popupOpen && (popup.opened || popup.visible))
                popup.close()
        }
    }
    onClosed: laoQr.popupClosed()

    GlassCard {
        anchors.fill: parent
        anchors.margins: 8
    }

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            //: The bank's name for the code; the same in every language
            text: qsTr("BCEL EMV QR Code")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.bold: true
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(column.width, 280)
            height: width
            radius: 12
            color: "white"
            Image {
                id: code
                objectName: "evqrCode"
                anchors.fill: parent
                anchors.margins: 10
                smooth: false
                cache: false
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(520, 520)
                source: popup.laoQr.payload === "" ? "" : "image://qr/" + encodeURIComponent(popup.laoQr.payload)
                opacity: status === Image.Ready ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 350 } }
            }
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: amount.implicitWidth + 32
            height: 40
            radius: 20
            color: Qt.rgba(1, 1, 1, 0.18)
            Text {
                id: amount
                objectName: "evqrAmount"
                anchors.centerIn: parent
                //: Lao original; faithful translation. %1: the amount to pay, formatted
                text: qsTr("Amount: %1").arg(popup.laoQr.amountText)
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.bold: true
            }
        }

        // The server being asked about a payment, or why a confirmation settled nothing
        // (another code's, underpaid with what is still due, no record on the server).
        Text {
            objectName: "evqrStatus"
            width: parent.width
            visible: popup.laoQr.statusText !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: popup.laoQr.statusText
            color: popup.laoQr.statusIsProblem ? "#ffd6d6" : "white"
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.bold: popup.laoQr.statusIsProblem
        }
    }
}
