import QtQuick
import QtQuick.Controls
import Rukvad

// The branch and warehouse chooser's content: its bar, the search field and, while it has
// no data source, a loading indicator.
Item {
    id: content
    property string searchText
    signal backRequested()

    GlassIconButton {
        id: back
        objectName: "stockBack"
        x: 12
        y: 10
        iconName: "back"
        onClicked: content.backRequested()
    }
    Text {
        anchors.left: back.right
        anchors.leftMargin: 14
        anchors.verticalCenter: back.verticalCenter
        //: Lao original; faithful translation
        text: qsTr("Branch/Warehouse")
        color: "#5D2E0C"
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.bold: true
    }
    GlassIconButton {
        objectName: "stockMore"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 10
        iconName: "⋯"
        onClicked: console.log("Hello")
    }
    AppTextField {
        id: search
        objectName: "stockSearch"
        anchors.top: back.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        leftPadding: 40
        //: Lao original; faithful translation
        label: qsTr("Search branch/warehouse")
        //: Lao original; faithful translation
        placeholderText: qsTr("Search branch/warehouse")
        onTextEdited: content.searchText = text
        Icon { x: 10; anchors.verticalCenter: parent.verticalCenter; name: "🏢"; size: 18; color: "black" }
    }
    BusyIndicator {
        objectName: "stockLoading"
        anchors.centerIn: parent
        running: true
    }
}
