#include "jokes/JokeCatalogue.h"

namespace Jestomat
{

// Texts are written directly in UTF-8. Typography: U+2019 for apostrophes in both languages,
// French quotes as « … » with ordinary spaces inside and an ordinary space before ? : !,
// English quotes as ‘…’.
const JokeEntry kJokes[kJokeCount] = {
    // Live sound, soundchecks, monitors, cables, desks and the people behind them.
    {kCategorySoundEngineers, // 0
     "Le sondier a demandé au groupe un retour sur son mix.", "Il l’a eu : un Larsen à 2,5 kHz.",
     "The engineer asked the band for feedback on his mix.", "He got it, right at 2.5 kHz."},
    {kCategorySoundEngineers, // 1
     "Le chanteur veut « plus de moi » dans ses retours.", "Le sondier a collé un miroir dessus.",
     "The singer wants ‘more me’ in his wedge.", "The engineer taped a mirror to it."},
    {kCategorySoundEngineers, // 2
     "Un stagiaire enroule un câble autour de son coude.",
     "Quelque part, un régisseur se réveille en hurlant.",
     "An intern is coiling a cable round his elbow.",
     "Somewhere, a stage manager wakes up screaming."},
    {kCategorySoundEngineers, // 3
     "Le guitariste voulait son propre fader sur la console.",
     "Il l’a eu. Branché sur rien, mais il l’adore.",
     "The guitarist wanted his own fader on the desk.",
     "He got one. It’s wired to nothing. He loves it."},
    {kCategorySoundEngineers, // 4
     "Comment repérer un sondier au restaurant ?",
     "Il demande l’addition : « Check, check, un, deux. »",
     "How do you spot a sound engineer at a restaurant?",
     "He calls for the check: ‘Check, check, one, two.’"},
    {kCategorySoundEngineers, // 5
     "L’audiogramme du sondier montre un creux à 4 kHz.",
     "Il demande s’il peut le rattraper à l’égaliseur.",
     "The engineer’s hearing test shows a dip at 4 kHz.",
     "He asks if he can fix it with a bit of EQ."},
    {kCategorySoundEngineers, // 6
     "Qu’est-ce qui fait tenir une tournée entière ?", "Le gaffer. Le groupe croit que c’est lui.",
     "What holds a whole tour together?", "Gaffer tape. The band thinks it’s them."},
    {kCategorySoundEngineers, // 7
     "Le chanteur a peur de l’alimentation fantôme.",
     "Le sondier : « Elle ne hante que les statiques. »", "The singer is scared of phantom power.",
     "The engineer said it only haunts condensers."},
    {kCategorySoundEngineers, // 8
     "Pourquoi la console bourdonne-t-elle ?", "Elle n’a jamais appris les paroles.",
     "Why is the mixing desk humming?", "It never learned the words."},
    {kCategorySoundEngineers, // 9
     "Concert réussi ? Le groupe a été génial.", "Concert raté ? Le son était pourri.",
     "Great gig? The band was amazing.", "Bad gig? The sound was terrible."},
    {kCategorySoundEngineers, // 10
     "Combien de temps tient une pile neuve dans un HF ?", "Jusqu’au passage a cappella, pile.",
     "How long does a fresh battery last in a radio mic?", "Right up to the a cappella bit."},
    {kCategorySoundEngineers, // 11
     "Le groupe réclame un son « plus chaud ».", "Le sondier a monté le chauffage.",
     "The band asked for a ‘warmer’ sound.", "The engineer turned up the heating."},
    {kCategorySoundEngineers, // 12
     "Le chanteur dit : « J’ai un souci dans mes ears. »",
     "Le sondier : « Oui, c’est le deuxième couplet. »",
     "The singer said, ‘Something’s wrong in my ears.’",
     "The engineer said, ‘Yes. The second verse.’"},
    {kCategorySoundEngineers, // 13
     "Pourquoi le multipaire a-t-il 48 paires ?", "Pour qu’il en reste 45 qui marchent le jour J.",
     "Why does the stage snake have 48 channels?", "So that 45 still work on show night."},
    {kCategorySoundEngineers, // 14
     "Le sondier a passé du bruit rose pendant une heure.",
     "Le public l’a élu meilleur morceau de la soirée.",
     "The engineer played pink noise for an hour.",
     "The crowd voted it the best song of the night."},
    {kCategorySoundEngineers, // 15
     "Comment reconnaître l’ingé retours de l’ingé façade ?",
     "C’est à lui que le groupe fait de grands signes.",
     "How do you tell the monitor engineer from FOH?", "He’s the one the band keeps waving at."},
    {kCategorySoundEngineers, // 16
     "Le sondier a calé le système pendant trois heures.",
     "Puis le public est entré et a tout absorbé.", "The engineer tuned the PA for three hours.",
     "Then the crowd walked in and soaked it all up."},
    {kCategorySoundEngineers, // 17
     "Combien dure un changement de plateau de 15 minutes ?", "Trois quarts d’heure.",
     "How long is a fifteen-minute changeover?", "Forty-five minutes."},
    {kCategorySoundEngineers, // 18
     "Le voisin appelle pour se plaindre du bruit.",
     "Le sondier lui demande quelle fréquence le gêne.",
     "A neighbour rang to complain about the noise.",
     "The engineer asked which frequency bothered him."},
    {kCategorySoundEngineers, // 19
     "La salle impose une limite de 102 dB.", "Le batteur en fait 108 tout seul, sans micro.",
     "The venue has a 102 dB limit.", "The drummer does 108 on his own, unmiked."},
    {kCategorySoundEngineers, // 20
     "Le micro est tombé, a été piétiné, a pris une bière.",
     "Il marche encore. Le chanteur, beaucoup moins.",
     "The mic got dropped, stomped on and soaked in beer.", "It still works. The singer, less so."},
    {kCategorySoundEngineers, // 21
     "Pourquoi la régie est-elle toujours à côté du bar ?",
     "Le sondier appelle ça « le point d’écoute idéal ».",
     "Why is the mix position always next to the bar?", "The engineer calls it ‘the sweet spot’."},
    {kCategorySoundEngineers, // 22
     "Le rider demandait une console et un sondier reposé.", "L’organisateur a trouvé la console.",
     "The rider asked for a good desk and a rested engineer.", "The promoter found the desk."},
    {kCategorySoundEngineers, // 23
     "Quel est l’effet préféré du sondier ?", "Le mute, pendant les discours du chanteur.",
     "What’s the engineer’s favourite effect?", "Mute, during the singer’s speeches."},

    // Band members and gigs.
    {kCategoryMusicians, // 24
     "Le bassiste s’est lancé dans un solo.", "Le public en a profité pour aller au bar.",
     "The bassist launched into a solo.", "The crowd took the chance to hit the bar."},
    {kCategoryMusicians, // 25
     "Le guitariste s’est offert sa trentième pédale d’effet.",
     "Même son qu’avant, mais une heure pour tout brancher.",
     "The guitarist just bought his thirtieth effects pedal.",
     "Same sound as before. Setup now takes an hour."},
    {kCategoryMusicians, // 26
     "Le batteur a acheté une montre connectée.", "Elle essaie toujours de le synchroniser.",
     "The drummer bought a smartwatch.", "It’s still trying to sync him."},
    {kCategoryMusicians, // 27
     "Le chanteur a oublié les paroles.", "Il a chanté « yeah » pendant trois minutes. Ovation.",
     "The singer forgot the lyrics.", "He sang ‘yeah’ for three minutes. Standing ovation."},
    {kCategoryMusicians, // 28
     "Le claviériste est venu avec quatre claviers.",
     "Il a joué tout le concert sur le même son de piano.",
     "The keyboard player brought four keyboards.", "He played the whole gig on one piano sound."},
    {kCategoryMusicians, // 29
     "Le batteur compte : « Un, deux, trois, quatre ! »",
     "Chacun démarre sur un chiffre différent.", "The drummer counts in: ‘One, two, three, four!’",
     "Everyone comes in on a different number."},
    {kCategoryMusicians, // 30
     "Le batteur a enfin fini d’installer sa batterie.",
     "Le festival, lui, est fini depuis deux heures.",
     "The drummer finally finished setting up his kit.", "The festival ended two hours ago."},
    {kCategoryMusicians, // 31
     "Le patron du bar paie le groupe « en visibilité ».",
     "Vu l’éclairage de la scène, personne n’a rien vu.",
     "The bar owner paid the band in ‘exposure’.", "With that stage lighting, nobody saw a thing."},
    {kCategoryMusicians, // 32
     "Le groupe a vendu son camion pour s’acheter du matos.",
     "Maintenant, il sonne super… dans le garage.", "The band sold the van to buy better gear.",
     "Now they sound amazing. In the garage."},
    {kCategoryMusicians, // 33
     "Le chanteur annonce « un tout dernier morceau ».", "C’était il y a cinq morceaux.",
     "The singer announced ‘one last song’.", "That was five songs ago."},
    {kCategoryMusicians, // 34
     "Le groupe sort de scène en attendant le rappel.", "Il l’attend toujours.",
     "The band walked off to wait for the encore.", "They’re still waiting."},
    {kCategoryMusicians, // 35
     "Le saxophoniste a pris un solo de douze minutes.", "Le morceau en durait trois.",
     "The sax player took a twelve-minute solo.", "The song was three minutes long."},
    {kCategoryMusicians, // 36
     "Le contrebassiste part en tournée en avion.", "Sa contrebasse a eu la place côté hublot.",
     "The double bassist flew out on tour.", "His bass got the window seat."},
    {kCategoryMusicians, // 37
     "Le chanteur fait ses vocalises depuis une heure.",
     "Le reste du groupe a déjà fait ses valises.", "The singer has been warming up for an hour.",
     "The rest of the band has packed up and gone home."},
    {kCategoryMusicians, // 38
     "Pourquoi le bassiste reste-t-il collé au batteur ?", "C’est le seul qui l’écoute.",
     "Why does the bassist always stand by the drummer?", "He’s the only one listening to him."},
    {kCategoryMusicians, // 39
     "Le guitariste jure que c’est sa dernière guitare.", "Il l’a juré pour les onze précédentes.",
     "The guitarist swears this is his last guitar.", "He swore that about the previous eleven."},
    {kCategoryMusicians, // 40
     "Le groupe répète tous les jeudis.", "Enfin, il boit des bières au local tous les jeudis.",
     "The band rehearses every Thursday.", "Well, they drink beer in the rehearsal room."},
    {kCategoryMusicians, // 41
     "L’orchestre du mariage connaît trois cents morceaux.",
     "Les invités réclament le seul qu’il ne connaît pas.",
     "The wedding band knows three hundred songs.", "The guests request the one they don’t."},
    {kCategoryMusicians, // 42
     "Le chanteur hurle : « Bonsoir Paris ! »", "Le concert est à Lyon.",
     "The singer shouted, ‘Good evening, London!’", "The gig was in Leeds."},
    {kCategoryMusicians, // 43
     "Le groupe a vendu plus de t-shirts que de billets.",
     "Il envisage une reconversion dans le textile.", "The band sold more T-shirts than tickets.",
     "They’re thinking of a career in fashion."},
    {kCategoryMusicians, // 44
     "Le guitariste a cassé une corde en plein morceau.",
     "Il a fini plus juste qu’il n’avait commencé.", "The guitarist broke a string mid-song.",
     "He finished more in tune than he started."},
    {kCategoryMusicians, // 45
     "Le batteur propose enfin une compo au groupe.", "Elle s’appelle « Solo de batterie n° 4 ».",
     "The drummer finally brought a song to rehearsal.", "It’s called ‘Drum Solo No. 4’."},
    {kCategoryMusicians, // 46
     "Le bassiste est passé à une basse six cordes.",
     "Il joue toujours une seule note, mais il a le choix.",
     "The bassist switched to a six-string.", "He still plays one note. Now he has options."},
    {kCategoryMusicians, // 47
     "Il a fallu six mois au groupe pour trouver son nom.",
     "Il s’est séparé après le premier concert.", "It took the band six months to choose a name.",
     "They split up after the first gig."},

    // Synthesizers, plug-ins, effects, computers and studio work.
    {kCategorySynthsStudio, // 48
     "Le synthé modulaire a enfin produit un son.",
     "Personne ne sait lequel des 80 câbles l’a fait.", "The modular synth finally made a sound.",
     "Nobody knows which of the 80 cables did it."},
    {kCategorySynthsStudio, // 49
     "Le producteur a acheté quarante plug-ins en promo.",
     "Il utilise toujours l’égaliseur d’origine.",
     "The producer bought forty plug-ins in the sale.", "He still uses the stock EQ."},
    {kCategorySynthsStudio, // 50
     "Pourquoi l’oscillateur ne tient jamais en place ?", "Il traverse une phase.",
     "Why can’t the oscillator settle down?", "It’s going through a phase."},
    {kCategorySynthsStudio, // 51
     "Le plug-in exige une clé USB de licence.", "Le nouvel ordinateur n’a que des ports USB-C.",
     "The plug-in needs a USB licence dongle.", "The new laptop only has USB-C ports."},
    {kCategorySynthsStudio, // 52
     "Pourquoi le chanteur est-il en retard au studio ?",
     "Le buffer est réglé sur 2048 échantillons.", "Why is the singer always late in the studio?",
     "The buffer is set to 2048 samples."},
    {kCategorySynthsStudio, // 53
     "Combien de temps dure la réverbe du chanteur ?", "Plus longtemps que sa carrière.",
     "How long is the singer’s reverb tail?", "Longer than his career."},
    {kCategorySynthsStudio, // 54
     "Le chanteur a chanté juste dès la première prise.",
     "Le correcteur de justesse s’est inscrit au chômage.",
     "The singer nailed every note on the first take.",
     "The pitch corrector filed for unemployment."},
    {kCategorySynthsStudio, // 55
     "Le compresseur a commencé une thérapie.", "Il n’arrivait plus à gérer ses crêtes.",
     "The compressor has started therapy.", "It couldn’t cope with its peaks any more."},
    {kCategorySynthsStudio, // 56
     "L’ingé mastering a poussé le limiteur à fond.",
     "La forme d’onde sert maintenant de parpaing.",
     "The mastering engineer maxed out the limiter.",
     "The waveform now counts as building material."},
    {kCategorySynthsStudio, // 57
     "Le logiciel a planté après trois heures de mixage.",
     "Dernière sauvegarde : il y a trois heures.", "The DAW crashed after three hours of mixing.",
     "Last save: three hours ago."},
    {kCategorySynthsStudio, // 58
     "Le puriste entend la différence entre 96 et 192 kHz.", "Sur son téléphone, dans le métro.",
     "The purist can tell 96 kHz from 192 kHz.", "On his phone. On the Tube."},
    {kCategorySynthsStudio, // 59
     "Le client a adoré la petite correction d’égaliseur.", "Le plug-in était en bypass.",
     "The client loved that little EQ tweak.", "The plug-in was bypassed."},
    {kCategorySynthsStudio, // 60
     "Ce synthé vintage a coûté une fortune.", "Il sonne comme le plug-in gratuit, en plus lourd.",
     "That vintage synth cost a fortune.", "It sounds like the free plug-in, only heavier."},
    {kCategorySynthsStudio, // 61
     "Une note MIDI est restée coincée pendant la prise.",
     "Le client l’a gardée : « C’est un bourdon assumé. »",
     "A MIDI note got stuck during the take.", "The client kept it. ‘It’s a drone now.’"},
    {kCategorySynthsStudio, // 62
     "Le groupe a dit : « On corrigera au mixage. »", "L’ingé mixage a changé de numéro.",
     "The band said, ‘We’ll fix it in the mix.’", "The mix engineer changed his number."},
    {kCategorySynthsStudio, // 63
     "Le client veut un son « plus violet ».", "L’ingé a monté 3 kHz. Le client a pleuré de joie.",
     "The client wants it to sound ‘more purple’.", "The engineer nudged 3 kHz. The client wept."},
    {kCategorySynthsStudio, // 64
     "Comment s’appelle le mix définitif ?", "« mix_final_v9_le_vrai_ok.wav »",
     "What’s the final mix called?", "‘mix_final_v9_REAL_ok.wav’"},
    {kCategorySynthsStudio, // 65
     "Le mix sonne parfaitement sur les enceintes du studio.",
     "Puis le client l’écoute dans sa voiture.", "The mix sounds perfect on the studio monitors.",
     "Then the client plays it in his car."},
    {kCategorySynthsStudio, // 66
     "La boîte à rythmes est arrivée à l’heure à la séance.",
     "Le batteur l’a débranchée en arrivant.", "The drum machine was on time for the session.",
     "The drummer unplugged it when he turned up."},
    {kCategorySynthsStudio, // 67
     "Pourquoi la basse s’efface-t-elle devant le kick ?",
     "On lui a appris à ne pas couper la parole.", "Why does the bass duck whenever the kick hits?",
     "It was raised not to interrupt."},
    {kCategorySynthsStudio, // 68
     "Le delay raconte toujours la même histoire.", "La même histoire… histoire… histoire…",
     "The delay keeps telling the same story.", "Same story… story… story…"},
    {kCategorySynthsStudio, // 69
     "Le noise gate a refusé d’ouvrir à la caisse claire.", "Elle est restée sur le seuil.",
     "The noise gate wouldn’t open for the snare.", "It never got past the threshold."},
    {kCategorySynthsStudio, // 70
     "Pourquoi personne n’invite l’onde carrée en soirée ?",
     "Trop carrée, et pleine d’harmoniques impaires.",
     "Why does nobody invite the square wave to parties?",
     "Too square. And full of odd harmonics."},
    {kCategorySynthsStudio, // 71
     "Le filtre passe-bas a démissionné.", "Il ne supportait personne au-dessus de lui.",
     "The low-pass filter quit his job.", "He couldn’t stand anyone above him."},
};

} // namespace Jestomat
