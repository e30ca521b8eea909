// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

namespace oracle {

// Holds the text for each figure a draw can lead to, found by key in ComposeAnswer. Four lines of
// '1' or '2' give 2 x 2 x 2 x 2 = 16 keys, and each appears here once. The search takes the first
// match, so a repeated key would hide the later entry and leave another key without an answer. Too
// few entries would still compile, the rest being filled with empty views; too many would not.
// Adjacent literals are joined with nothing between them, so each piece of a reading carries its
// own blank at the break.
const std::array<FigureEntry, kFigureCount> kFigureCatalogue{{
    {"1111", "Figura: Caminho",
     "Calma, não espere resolver tudo agora. Sua pergunta ainda não pode ser respondida com um "
     "sim ou com um não, pois saiu o Caminho, uma estrada que se percorre passo a passo, sem "
     "atalhos. Notícias, boas ou más, podem surgir em breve: uma separação ou a chegada de "
     "alguém novo, uma viagem, a volta de alguém muito querido. O Caminho indica libertação e "
     "movimento, mas não se apresse: cada trecho que você percorre revela o próximo."},
    {"2111", "Figura: Ascenção",
     "A previsão é de tempo bom na sua vida amorosa. As dúvidas já ficaram para trás e, daqui "
     "em diante, o panorama vai melhorar um pouco mais a cada dia. Os seus sentimentos são "
     "nobres e generosos, e é essa grandeza que atrai o bem que você procura. Siga a sua "
     "intuição: ela enxerga o rumo antes mesmo que a razão o compreenda, e quase nunca se "
     "engana. Abre-se agora um período de ternura, de companheirismo e de esperança. A "
     "resposta à sua pergunta é sim."},
    {"1211", "Figura: Doçura",
     "Você anda muito atraente e feminina. Os homens percebem o seu encanto e se aproximam, "
     "seduzidos pela delicadeza que você transmite sem esforço algum. A ligação que você vive "
     "hoje vai crescer de forma suave e romântica, feita de gestos gentis e de conversas "
     "longas, e não de forma cega, como a paixão que devora. Desfrute dessa calma, que é tão "
     "rara e preciosa. Cuide bem de você, do seu corpo e dos seus sentimentos, e permita que o "
     "amor amadureça sem atropelos."},
    {"2211", "Figura: Felicidade",
     "Você tirou a sorte grande! A Felicidade anuncia que a situação vai se resolver a seu "
     "favor, talvez de um jeito ainda mais bonito do que você sonhou. O sucesso virá se você "
     "agir conforme os seus desejos e não ficar parada, esperando que as coisas caiam do céu. "
     "Declare-se, faça o convite, arrisque: o destino favorece quem se movimenta. Um "
     "relacionamento que comece agora tende a ser feliz e duradouro, construído sobre a "
     "cumplicidade e a confiança mútua."},
    {"2222", "Figura: Povo",
     "Situação movimentada e bastante confusa. Há muita gente ao seu redor, muitas vozes e "
     "muitas opiniões, e o desfecho ainda está em aberto. Antes de mais nada, escute o seu "
     "íntimo e entenda o que sente de verdade, longe do barulho. Afaste-se dos relacionamentos "
     "que não lhe fazem bem, mesmo que custe. Não seja ingênua nem se deixe levar pelo que os "
     "outros dizem ou querem para você. No meio dessa multidão, não se perca: lembre-se sempre "
     "de quem você é e do que deseja da vida."},
    {"1112", "Figura: Queda",
     "As coisas não estão bem, e no fundo você já sabe. Uma história de amor está chegando ao "
     "fim, e o mais sensato é aceitá-lo com a cabeça erguida, e não lutar contra ele. Esteja "
     "atenta às intrigas, à inveja, às mentiras e aos ciúmes que rondam você neste momento, "
     "venham de onde vierem. Na hora de escolher, seja honesta com os outros e, antes de "
     "qualquer pessoa, consigo mesma. O que hoje desmorona abre espaço para um tempo novo, "
     "mais verdadeiro e mais sossegado."},
    {"1121", "Figura: Força",
     "O momento é de luta, e a tensão está no ar. Nada virá de graça, mas você tem mais força "
     "do que imagina. Os obstáculos existem para serem vencidos. Com coragem e ousadia, suas "
     "conquistas no amor estão ao alcance das mãos: não tenha medo de mostrar o que quer e de "
     "ir atrás. Cuidado, porém, com o egoísmo e o ciúme, que podem pôr tudo a perder de uma "
     "hora para outra. Você precisa de liberdade e de um tempo só seu para recuperar o fôlego, "
     "e não há mal nenhum nisso."},
    {"1122", "Figura: Aventura",
     "Pode ficar feliz que sua resposta é positica. Um encontro alegre está bem pertinho, e "
     "ele pode trazer emoções, risadas e aquele friozinho na barriga que você andava "
     "esperando. Saiba, no entanto, que a Aventura promete um sucesso passageiro: o que vem "
     "rápido costuma ir embora com a mesma rapidez. A experiência não perde o valor por isso, "
     "muito pelo contrário. Aproveite os bons momentos enquanto durarem, sem se preocupar com "
     "o futuro nem fazer tantos planos."},
    {"2212", "Figura: Branco",
     "Essa figura correesponde às relações puras, feitas de amizade e de carinho sincero. O "
     "laço que você tem em mente é mais espiritual do que passional, e é isso que lhe dá uma "
     "beleza tão difícil de encontrar. Por enquanto, convém deixar as coisas como estão. Caso "
     "você insista, exigindo mais do que o outro pode dar, acabará destruindo a paz que existe "
     "entre vocês. Tenha paciência e preserve esse laço: mudanças felizes podem acontecer "
     "quando você menos esperar."},
    {"1222", "Figura: Alegria",
     "Não pense nas coisas ruins que passaram. Elas já cumpriram o papel que tinham e já não "
     "cabem no seu presente. O seu astral está excelente, repleto de otimismo, saúde e bom "
     "humor, e quem convive com você nota esse seu brilho e quer ficar por perto. As suas "
     "iniciativas tendem ao sucesso, então confie nelas e tome a dianteira sem receio. No "
     "amor, começa uma época feliz, leve e cheia de graça, e você merece cada dia dela. "
     "Sorria, pois a vida está sorrindo para você."},
    {"2121", "Figura: Fortuna",
     "Os seus progressos são rápidos e se notam em todas as áreas da vida. Você tem feito mais "
     "amigos, e as suas emoções estão mais maduras e serenas do que antes. A Fortuna promete "
     "ganhos materiais, mas também uma consciência mais elevada de si e daquilo que importa de "
     "fato. Novas amizades e até novos amores podem aparecer, trazendo contentamento. Você "
     "entra numa fase de enriquecimento, por dentro e por fora: comemore cada vitória e guarde "
     "cada lição."},
    {"2112", "Figura: Encontro",
     "A solidão está longe de você. Abra sua casa aos amigos, receba visitas, converse à "
     "vontade. Com o seu \"príncipe\", podem vir momentos felizes ou algumas brigas, mas uma "
     "coisa é certa: a relação está viva e pulsando forte. As diferenças entre vocês não os "
     "afastam: aos poucos, vão se acomodando numa linda harmonia. Pensem num projeto a dois, "
     "algo que vocês possam construir juntos, sem pressa e com dedicação, e que dê ainda mais "
     "sentido à vida em comum."},
    {"2122", "Figura: Vermelho",
     "O sentimentos que você vem contendo há tanto tempo estão prestes a explodir. Você "
     "engoliu palavras, disfarçou mágoas e fingiu que nada a incomodava, mas todo coração tem "
     "limites. Uma tempestade se aproxima do seu romance, e não vai pedir licença. Não tente "
     "segurá-la: ponha para fora o que você guardou, fale francamente e não fuja do conflito "
     "quando ele chegar. Às vezes é preciso pôr tudo abaixo para poder reconstruir sobre bases "
     "bem mais firmes, com a verdade à vista."},
    {"2221", "Figura: Tristeza",
     "Não. Você anda melancólica e a atmosfera à sua volta está pesada. Desta vez, aquilo que "
     "você espera não vai dar certo, e é melhor saber disso agora do que insistir. Você fez "
     "uma escolha pouco acertada e se deixou iludir por esperanças improváveis, acreditando só "
     "no que queria ouvir. Ter se enganado não faz de você uma pessoa tola, apenas alguém que "
     "ama. Não se desespere. A tristeza tem o seu próprio tempo e vai passar, como passam as "
     "chuvas, deixando a terra pronta para florescer."},
    {"1212", "Figura: Perda",
     "É difícil encarar isso, mas o rapaz em quem você pensa está se afastando, e um "
     "rompimento é bastante provável. Não adianta correr atrás dele nem fingir que não "
     "percebe: a distância já está aí. Por mais dolorosa que seja, essa perda pode mudar a sua "
     "maneira de ver a vida e o amor, e para melhor. Você vai descobrir em si recursos que nem "
     "suspeitava ter. Passada a dor, você estará livre para recomeçar, seja com ele, seja com "
     "outra pessoa que apareça mais adiante."},
    {"1221", "Figura: Solidão",
     "O momento não está propício para paixões nem para laços profundos. Você pode ficar só "
     "por um tempo, e essa solidão, ainda que doa, nasce sobretudo das suas próprias atitudes. "
     "Não culpe os outros: descubra, com sinceridade, onde você errou. Talvez tenha havido "
     "egoísmo demais, exigências demais, pouco espaço para o outro ser quem é. Use essa pausa "
     "para se conhecer melhor e aprender a viver com mais leveza. O amor volta quando encontra "
     "o coração aberto."},
}};

} // namespace oracle
