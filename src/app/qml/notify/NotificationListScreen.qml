import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Rukvad

// The notifications from the tables' QR codes, with a back button and the app's title.
Page {
    id: screen
    objectName: "notificationListScreen"
    readonly property alias controller: notify

    NotifyController { id: notify; session: App.session }

    background: Rectangle {
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.gradientStart }
            GradientStop { position: 1; color: Theme.gradientEnd }
        }
    }

    header: ToolBar {
        background: Rectangle { color: "transparent" }
        topPadding: 8
        bottomPadding: 4
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 10
            GlassIconButton {
                objectName: "notifyListBack"
                iconName: "back"
                HoverHandler { id: backHover }
                ToolTip.visible: backHover.hovered
                //: Thai original "กลับ"; faithful translation
                ToolTip.text: qsTr("Back")
                onClicked: notify.back()
            }
            Text {
                Layout.fillWidth: true
                text: "Rukvad POS"
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 20
                font.bold: true
            }
            NotifyHeaderPerson { icon: "notify"; count: notify.notificationCount }
        }
    }

    CustomerListScreen {
        anchors.fill: parent
        anchors.margins: 12
        notify: screen.controller
    }
}
