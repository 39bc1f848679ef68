; The installer's own texts in its two languages (the pages' standard texts come with NSIS).

LangString WelcomeText ${LANG_ENGLISH} "This will install $(^NameDA), a VST 3 plug-in for 64-bit hosts, into the common VST3 folder:$\r$\n$\r$\n$COMMONFILES64\VST3$\r$\n$\r$\nClose your audio host before you continue; then let it rescan its plug-ins.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_FRENCH} "Vous allez installer le module VST 3 $(^NameDA) pour les logiciels hôtes 64 bits dans le dossier VST3 commun :$\r$\n$\r$\n$COMMONFILES64\VST3$\r$\n$\r$\nFermez votre logiciel audio avant de continuer, puis faites-lui rechercher ses modules.$\r$\n$\r$\n$_CLICK"

LangString FinishText ${LANG_ENGLISH} "$(^NameDA) has been installed. After a rescan, your host lists it as an effect under ${SUBCATEGORIES}, vendor ${PUBLISHER}.$\r$\n$\r$\nTo remove it, use Apps & features."
LangString FinishText ${LANG_FRENCH} "$(^NameDA) est installé. Après une nouvelle recherche, votre logiciel hôte le présente comme effet dans ${SUBCATEGORIES}, éditeur ${PUBLISHER}.$\r$\n$\r$\nPour le désinstaller, passez par Applications et fonctionnalités."

LangString PluginInUse ${LANG_ENGLISH} "Jestomat is in use: a program, probably your audio host, has the plug-in loaded.$\r$\n$\r$\nClose that program and choose Retry, or choose Cancel to stop without changing anything."
LangString PluginInUse ${LANG_FRENCH} "Jestomat est en cours d’utilisation : un programme, sans doute votre logiciel audio, a chargé le module.$\r$\n$\r$\nFermez ce programme puis choisissez Réessayer, ou Annuler pour arrêter sans rien modifier."

LangString BundleInUse ${LANG_ENGLISH} "The folder ${BUNDLE_NAME} is in use: a program holds one of its files open.$\r$\n$\r$\nClose that program and choose Retry, or choose Cancel to stop without changing anything."
LangString BundleInUse ${LANG_FRENCH} "Le dossier ${BUNDLE_NAME} est en cours d’utilisation : un programme garde l’un de ses fichiers ouvert.$\r$\n$\r$\nFermez ce programme puis choisissez Réessayer, ou Annuler pour arrêter sans rien modifier."

LangString NeedsAdmin ${LANG_ENGLISH} "Installing Jestomat for all users needs administrator rights."
LangString NeedsAdmin ${LANG_FRENCH} "L’installation de Jestomat pour tous les utilisateurs demande les droits d’administrateur."

LangString NotWritten ${LANG_ENGLISH} "Jestomat could not write the file$\r$\n$\r$\n$Failed$\r$\n$\r$\nA program, an antivirus scan perhaps, holds it open, or you may not change it. Choose Retry to try again, or Cancel to stop and leave the earlier installation as it was."
LangString NotWritten ${LANG_FRENCH} "Jestomat n’a pas pu écrire le fichier$\r$\n$\r$\n$Failed$\r$\n$\r$\nUn programme, peut-être un antivirus, le garde ouvert, ou vous n’avez pas le droit de le modifier. Choisissez Réessayer, ou Annuler pour arrêter et laisser l’installation précédente telle quelle."

LangString NotRemoved ${LANG_ENGLISH} "Jestomat could not remove$\r$\n$\r$\n$Failed$\r$\n$\r$\nA program holds it open, or you may not change it. Close that program and choose Retry, or choose Cancel to stop; Jestomat then stays in Apps & features."
LangString NotRemoved ${LANG_FRENCH} "Jestomat n’a pas pu supprimer$\r$\n$\r$\n$Failed$\r$\n$\r$\nUn programme le garde ouvert, ou vous n’avez pas le droit de le modifier. Fermez ce programme puis choisissez Réessayer, ou Annuler pour arrêter ; Jestomat reste alors dans Applications et fonctionnalités."

LangString LeftAside ${LANG_ENGLISH} "Jestomat ${VERSION} is installed, but the earlier version's$\r$\n$\r$\n$Failed$\r$\n$\r$\ncould not be removed yet. The next installation or the uninstallation removes it."
LangString LeftAside ${LANG_FRENCH} "Jestomat ${VERSION} est installé, mais$\r$\n$\r$\n$Failed$\r$\n$\r$\nde la version précédente n’a pas encore pu être supprimé. La prochaine installation ou la désinstallation le supprime."

LangString NewerInstalled ${LANG_ENGLISH} "Jestomat $InstalledVersion is installed, a newer version than this one, ${VERSION}.$\r$\n$\r$\nReplace Jestomat $InstalledVersion with the older version ${VERSION}?"
LangString NewerInstalled ${LANG_FRENCH} "Jestomat $InstalledVersion est installé, une version plus récente que celle-ci, ${VERSION}.$\r$\n$\r$\nRemplacer Jestomat $InstalledVersion par la version plus ancienne ${VERSION} ?"
