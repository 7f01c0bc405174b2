'use strict';

const { createDecipheriv, randomUUID } = require('node:crypto');
const { isSigned } = require('./oauth');
const { Refusal, json } = require('./reply');
const { routePath } = require('./request');
const { randomHex } = require('./state');

const APP_ID = '18';
const MATCH_WHOLE_PATH = 32;

/** The device's UUID, which the login carries enciphered. */
function deviceOf(socialId, cipherKey) {
  try {
    const decipher = createDecipheriv('aes-128-ecb', cipherKey, null);
    return decipher.update(socialId, 'base64', 'utf8') + decipher.final('utf8');
  } catch {
    throw new Refusal(400, 'social_id cannot be deciphered');
  }
}

/** Going back never returns to the result of an earlier battle. */
function noHistoryList(modes) {
  const paths = modes.flatMap((mode) => Object.keys(mode.results ?? {})).map(routePath);
  const spellings = paths.flatMap((path) => [`/${path}`, `/${path}/`]);
  return Object.fromEntries(spellings.map((path) => [path, MATCH_WHOLE_PATH]));
}

/** The steps before the first page: domain lookup, device identity and the signed login. */
function createLogin({ credentials, players, content, modes, ports }) {
  const tickets = new Set();

  function lookUpDomains({ headers: { host = '' } }) {
    const relayHost = `${host.replace(/:\d+$/, '')}:${ports.relay}`;
    return { DOMAIN: host, USOLO_DOMAIN: relayHost, UUID_DOMAIN: host };
  }

  function issueTicket({ form }) {
    if (form.get('app_id') !== APP_ID) throw new Refusal(400, 'unknown app_id');
    const ticket = randomHex(32);
    tickets.add(ticket);
    return { ticket };
  }

  function issueIdentity({ form }) {
    if (!tickets.delete(form.get('ticket'))) throw new Refusal(403, 'unknown ticket');
    return { uuid: randomUUID(), ttid: randomUUID() };
  }

  function register({ method, headers: { host, authorization }, path, query }) {
    const signed = { header: authorization, url: `http://${host}/${path}`, query };
    if (method !== 'POST' || !isSigned(signed, credentials.oauth)) {
      throw new Refusal(401, 'wrong signature');
    }
    const player = players.logIn(deviceOf(query.get('social_id'), credentials.cipher_key), host);
    const resources = content.resources();
    const answer = {
      uid: String(player.uid),
      resource_download_domain: host,
      resource_timestamp: Math.max(0, ...resources.map(({ timestamp }) => timestamp)),
      resources,
      nohistorylist: noHistoryList(modes),
      notifications: [],
    };
    return json(answer, { 'Set-Cookie': `PHPSESSID=${player.session}; Path=/; HttpOnly` });
  }

  return {
    publicRoutes: {
      'login/get_domain': lookUpDomains,
      init: issueTicket,
      uuid: issueIdentity,
      'login/register': register,
    },
  };
}

module.exports = { createLogin };
