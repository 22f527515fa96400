; The Windows installer: in Greek, for the current user alone, without administrator rights
; (school PCs are locked down). It puts the program in the user's own programs folder, adds
; «Αφαίρεση» to the Start menu with the program's icon, and lists an uninstaller among the
; system's apps. /S installs or uninstalls without asking anything.
;
; makensis -INPUTCHARSET UTF8 -DPRODUCT=<product.nsh> -DPACKAGE=<folder> -DICON=<icon>
;          -DPICTURE=<bitmap> -DOUTFILE=<installer> installer.nsi
; where <product.nsh> names the program and its version (made by the build from the one place
; that holds them), <folder> holds afairesi.exe, COPYING.txt and THIRD-PARTY.txt, and
; <bitmap> is the welcome and finish pages' picture, 164 × 314 (scripts/build-windows.sh).
;
; Its pages speak of the program in Greek of their own: NSIS's stock Greek puts the program's
; name in quotes where Greek grammar wants its genitive («της Αφαίρεσης»).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "${PRODUCT}"
!define APP_KEY "afairesi"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_KEY}"

Name "${APP_NAME}"
Caption "Εγκατάσταση της Αφαίρεσης"
UninstallCaption "Απεγκατάσταση της Αφαίρεσης"
BrandingText "${APP_NAME} ${VERSION}"
OutFile "${OUTFILE}"
; The files keep no date of the build machine's, so that the same source makes the same bytes.
SetDateSave off
InstallDir "$LOCALAPPDATA\Programs\Afairesi"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PICTURE}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${PICTURE}"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "Να σταματήσει η εγκατάσταση της Αφαίρεσης;"
!define MUI_WELCOMEPAGE_TITLE "Καλώς ήρθατε στην εγκατάσταση της Αφαίρεσης"
!define MUI_WELCOMEPAGE_TEXT "${APP_SUMMARY}.$\r$\n$\r$\nΗ Αφαίρεση εγκαθίσταται μόνο για εσάς, χωρίς δικαιώματα διαχειριστή, και δεν χρειάζεται σύνδεση στο διαδίκτυο."
!define MUI_DIRECTORYPAGE_TEXT_TOP "Η Αφαίρεση θα εγκατασταθεί στον παρακάτω φάκελο. Μπορείτε να διαλέξετε και άλλον."
!define MUI_FINISHPAGE_TITLE "Η Αφαίρεση εγκαταστάθηκε"
!define MUI_FINISHPAGE_TEXT "Θα τη βρείτε στο μενού «Έναρξη»."
!define MUI_FINISHPAGE_RUN "$INSTDIR\afairesi.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Άνοιγμα της Αφαίρεσης τώρα"
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Η Αφαίρεση θα αφαιρεθεί από τον παρακάτω φάκελο."
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_HEADER_SUBTEXT "Επιλέξτε τον φάκελο όπου θα εγκατασταθεί η Αφαίρεση."
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_HEADER_SUBTEXT "Η Αφαίρεση εγκαθίσταται· περιμένετε λίγο."
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "Η Αφαίρεση εγκαταστάθηκε."
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_HEADER_TEXT "Απεγκατάσταση της Αφαίρεσης"
!define MUI_PAGE_HEADER_SUBTEXT "Η Αφαίρεση θα αφαιρεθεί από τον υπολογιστή σας."
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_HEADER_TEXT "Απεγκατάσταση της Αφαίρεσης"
!define MUI_PAGE_HEADER_SUBTEXT "Η Αφαίρεση απεγκαθίσταται· περιμένετε λίγο."
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "Η Αφαίρεση απεγκαταστάθηκε."
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Greek"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_GREEK} "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=${LANG_GREEK} "FileDescription" "Εγκατάσταση: ${APP_SUMMARY}"
VIAddVersionKey /LANG=${LANG_GREEK} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GREEK} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GREEK} "LegalCopyright" "GPL-3.0-or-later"

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "${PACKAGE}/afairesi.exe"
    File "${PACKAGE}/COPYING.txt"
    File "${PACKAGE}/THIRD-PARTY.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\afairesi.exe" "" "$INSTDIR\afairesi.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\afairesi.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "afairesi"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\${APP_NAME}.lnk"
    Delete "$INSTDIR\afairesi.exe"
    Delete "$INSTDIR\COPYING.txt"
    Delete "$INSTDIR\THIRD-PARTY.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
