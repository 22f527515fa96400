# The one list of the program's faces, as NAME|FAMILY|STYLE: free stand-ins, with full Greek,
# for the faces the windows were designed with, and one face for any character those lack. A
# face is named by what it is, its family and style, not by where a system keeps its file.
# runtime/core/CMakeLists.txt makes faces.h from it (a constant kNAME for each, and
# kProgramFaces); the Windows build builds each face in (platform/CMakeLists.txt).
set(AFAIRESI_FACES
    "PalatinoStandIn|P052|Bold"           # every Palatino of the layouts is bold
    "CorsivaStandIn|Z003|Medium Italic"   # it has no bold: Qt emboldens it
    "SansStandIn|Liberation Sans|Regular"
    "SansBoldStandIn|Liberation Sans|Bold"
    "FallbackFace|DejaVu Sans|Book"       # draws any character that the others lack
)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_FILE})

# afairesi_read_face(ENTRY NAME FAMILY STYLE): sets the variables NAME, FAMILY and STYLE to the
# fields of an entry of the list.
macro(afairesi_read_face entry name family style)
    string(REPLACE "|" ";" afairesi_face_fields "${entry}")
    list(GET afairesi_face_fields 0 ${name})
    list(GET afairesi_face_fields 1 ${family})
    list(GET afairesi_face_fields 2 ${style})
endmacro()
