'use strict';
// The tutorial plays without the server, which only opens it and shows the page after it.

const CLOSING_PAGE = 'tutorial/index';

module.exports = () => ({
  menu: [{
    id: 'tutorial', order: 10, title: '初陣', english: 'Start here: learn to fight',
    mark: '初', colour: 'pine', scene: 'SingleCampaign_tutorial',
    params: { next_url: `/${CLOSING_PAGE}` },
    onOpen: ({ player }) => ({ user_name: player.name }),
  }],
  results: {
    [CLOSING_PAGE]: () => ({
      title: '初陣', english: 'Tutorial', outcome: 'done',
      message: ['お見事！ 次は共闘進撃へ！', 'You are ready. Try the campaign next!'],
      rows: [['銭', 'Money', 1500], ['経験値', 'Experience', 588]],
      again: 'tutorial',
    }),
  },
});
