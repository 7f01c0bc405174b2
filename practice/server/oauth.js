'use strict';

const { createHmac, timingSafeEqual } = require('node:crypto');

/** The game's percent-encoding: "+" for a space, and "(", ")" and "*" left as they are. */
function encode(text) {
  return encodeURIComponent(text)
    .replaceAll('%20', '+')
    .replaceAll('!', '%21')
    .replaceAll("'", '%27');
}

function headerFields(header) {
  const fields = [...header.matchAll(/(oauth_\w+)="([^"]*)"/g)];
  return new URLSearchParams(fields.map(([, name, value]) => `${name}=${value}`).join('&'));
}

function sameText(left, right) {
  const [a, b] = [Buffer.from(left), Buffer.from(right)];
  return a.length === b.length && timingSafeEqual(a, b);
}

/** Whether an "Authorization" header signs a POST to `url` with the parameters of `query`. */
function isSigned({ header = '', url, query }, oauth) {
  const fields = headerFields(header);
  const signature = fields.get('oauth_signature') ?? '';
  fields.delete('oauth_signature');

  const parameters = [...fields, ...[...query].map((pair) => pair.map(encode))]
    .sort(([left], [right]) => (left < right ? -1 : 1))
    .map((pair) => pair.join('='))
    .join('&');
  const base = `POST&${encode(url)}&${encode(parameters)}`.replaceAll('%25250A', '%250A');
  const key = `${encode(oauth.consumer_secret)}&${encode(oauth.token_secret)}`;
  return (
    fields.get('oauth_consumer_key') === oauth.consumer_key &&
    fields.get('oauth_token') === oauth.token &&
    sameText(signature, createHmac('sha1', key).update(base).digest('base64'))
  );
}

module.exports = { isSigned };
