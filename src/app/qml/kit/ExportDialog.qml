import QtQuick
import QtQuick.Dialogs
import Rukvad

// The platform's file dialog for a file the till writes (or, with opening set, reads): it
// opens in the folder last used for that purpose, proposes a name, and remembers the folder a
// person chooses. chosen() comes only once a file was chosen; a cancelled dialog says nothing.
FileDialog {
    id: dialog
    property bool opening: false
    readonly property ExportLocation location: ExportLocation {
        session: App.session
        purpose: dialog.opening ? "import" : "export"
    }
    signal chosen(url file)

    // Opens the dialog, proposing name (saving only).
    function ask(name) {
        currentFolder = location.folder
        if (!opening && name && name.length > 0)
            selectedFile = location.fileIn(name)
        open()
    }

    fileMode: opening ? FileDialog.OpenFile : FileDialog.SaveFile
    onAccepted: {
        location.remember(selectedFile)
        chosen(selectedFile)
    }
}
