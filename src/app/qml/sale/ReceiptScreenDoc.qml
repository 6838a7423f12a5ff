import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The paid receipts of the last days, newest first: each can be printed again or previewed.
Page {
    id: screen
    objectName: "receiptListScreen"
    readonly property alias controller: receipts
    readonly property alias previewPopup: preview

    // A preview left open must not outlive its screen in the window's overlay.
    StackView.onRemoved: preview.close()

    ReceiptListController {
        id: receipts
        session: App.session
        onPreviewReady: (pages) => {
            preview.pages = pages
            preview.open()
        }
    }

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.gradientStart }
            GradientStop { position: 1; color: Theme.gradientEnd }
        }
    }
    GlowCircle { x: -70; y: 60; diameter: 220; color: Qt.rgba(1, 1, 1, 0.10) }
    GlowCircle { x: screen.width - 170; y: screen.height - 300; diameter: 260; color: Qt.rgba(1, 1, 1, 0.08) }

    GlassIconButton {
        id: backButton
        objectName: "receiptListBack"
        iconName: "back"
        x: 12
        y: 12
        radius: 22
        onClicked: receipts.back()
    }

    ListView {
        id: list
        objectName: "receiptList"
        anchors.top: backButton.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        spacing: 8
        clip: true
        model: receipts.receipts
        delegate: GlassPanel {
            required property var modelData
            required property int index
            width: ListView.view.width
            height: 68
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 12
                spacing: 8
                GlassIconButton {
                    objectName: "receiptReprint" + index
                    iconName: "🖨"
                    enabled: !receipts.reprinting
                    onClicked: receipts.reprint(modelData.id)
                }
                GlassIconButton {
                    objectName: "receiptPreview" + index
                    iconName: "👁"
                    onClicked: receipts.preview(modelData.id)
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        text: modelData.title
                        color: "white"
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.bold: true
                    }
                    Text {
                        Layout.fillWidth: true
                        text: modelData.subtitle
                        color: Theme.secondaryOnGlass
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                    }
                }
            }
        }
    }

    // The receipt's pages as the printer would print them.
    Popup {
        id: preview
        objectName: "receiptPreviewPopup"
        property var pages: []
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        padding: 12
        background: Rectangle { color: "white"; radius: 12 }
        contentItem: ColumnLayout {
            spacing: 8
            ScrollView {
                Layout.preferredWidth: 350
                Layout.preferredHeight: 500
                clip: true
                Column {
                    width: 350
                    spacing: 6
                    Repeater {
                        model: preview.pages
                        delegate: Image {
                            required property string modelData
                            width: 350
                            fillMode: Image.PreserveAspectFit
                            source: modelData
                        }
                    }
                }
            }
            Button {
                Layout.alignment: Qt.AlignHCenter
                //: English original; faithful translation
                text: qsTr("Close")
                onClicked: preview.close()
            }
        }
    }
}
