#!/bin/bash
# Writes <folder>/META-INF/signatures.xml: one XML signature, made with the
# key and certificate given, over a manifest of the SHA-256 digests of the
# files named (paths relative to <folder>). Serves the build (the
# development key's own document and the development server's sample
# package) and the tests, which sign packages at test time.
#
#   sign-package.sh <key.pem> <cert.pem> <folder> [file...]
#
# SIGN_DIGEST_OVERRIDE=<file>=<text> writes <text> as that file's digest
# (tests of a manifest that does not match).
set -euo pipefail
key=$1 cert=$2 folder=$3
shift 3
mkdir -p "$folder/META-INF"
template=$(mktemp)
trap 'rm -f "$template"' EXIT
esc() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/"/\&quot;/g' <<<"$1"; }
{
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<signatures>'
    echo '<Signature xmlns="http://www.w3.org/2000/09/xmldsig#" Id="PackageSignature">'
    echo '<SignedInfo>'
    echo '<CanonicalizationMethod Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/>'
    echo '<SignatureMethod Algorithm="http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"/>'
    echo '<Reference URI="#PackageContents">'
    echo '<Transforms><Transform Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/></Transforms>'
    echo '<DigestMethod Algorithm="http://www.w3.org/2001/04/xmlenc#sha256"/><DigestValue/>'
    echo '</Reference>'
    echo '</SignedInfo>'
    echo '<SignatureValue/>'
    echo '<KeyInfo><X509Data><X509Certificate/></X509Data></KeyInfo>'
    echo '<Object><Manifest Id="PackageContents">'
    for file in "$@"; do
        if [[ -n "${SIGN_DIGEST_OVERRIDE:-}" && "${SIGN_DIGEST_OVERRIDE%%=*}" == "$file" ]]; then
            digest=${SIGN_DIGEST_OVERRIDE#*=}
        else
            digest=$(openssl dgst -sha256 -binary "$folder/$file" | base64 -w0)
        fi
        echo "<Reference URI=\"$(esc "$file")\">"
        echo '<DigestMethod Algorithm="http://www.w3.org/2001/04/xmlenc#sha256"/>'
        echo "<DigestValue>$(esc "$digest")</DigestValue>"
        echo '</Reference>'
    done
    echo '</Manifest></Object>'
    echo '</Signature>'
    echo '</signatures>'
} >"$template"
xmlsec1 sign --privkey-pem "$key,$cert" --id-attr:Id "http://www.w3.org/2000/09/xmldsig#:Manifest" \
    --ignore-manifests --output "$folder/META-INF/signatures.xml" "$template"
