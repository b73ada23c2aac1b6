/**
 * @generated SignedSource<<8e97f4e1961be105adce1279e15ab76f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ReaderFragment } from 'relay-runtime';
import { FragmentRefs } from "relay-runtime";
export type tarvelPagesPageFields$data = {
  readonly appliedRevision: {
    readonly createdAt: string;
    readonly createdBySessionId: string | null | undefined;
    readonly definition: unknown | null | undefined;
    readonly id: string;
    readonly number: number;
    readonly revertsRevisionId: string | null | undefined;
  } | null | undefined;
  readonly icon: string | null | undefined;
  readonly id: string;
  readonly inBar: boolean;
  readonly isRecordView: boolean;
  readonly kind: string;
  readonly problems: ReadonlyArray<{
    readonly code: string;
    readonly message: string;
    readonly path: string;
    readonly severity: string;
  }>;
  readonly purpose: string | null | undefined;
  readonly recordType: {
    readonly id: string;
    readonly key: string;
    readonly plural: string;
    readonly singular: string;
  } | null | undefined;
  readonly slug: string | null | undefined;
  readonly tarvelId: string;
  readonly title: string;
  readonly updatedAt: string | null | undefined;
  readonly webUrl: string | null | undefined;
  readonly " $fragmentType": "tarvelPagesPageFields";
};
export type tarvelPagesPageFields$key = {
  readonly " $data"?: tarvelPagesPageFields$data;
  readonly " $fragmentSpreads": FragmentRefs<"tarvelPagesPageFields">;
};

const node: ReaderFragment = (function(){
var v0 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
};
return {
  "argumentDefinitions": [],
  "kind": "Fragment",
  "metadata": null,
  "name": "tarvelPagesPageFields",
  "selections": [
    (v0/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "tarvelId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "slug",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "kind",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "title",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "icon",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "purpose",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelPageRecordType",
      "kind": "LinkedField",
      "name": "recordType",
      "plural": false,
      "selections": [
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "key",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "singular",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "plural",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "isRecordView",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelPageRevision",
      "kind": "LinkedField",
      "name": "appliedRevision",
      "plural": false,
      "selections": [
        (v0/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "number",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "createdAt",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "createdBySessionId",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "revertsRevisionId",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "definition",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "inBar",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "TarvelPageFinding",
      "kind": "LinkedField",
      "name": "problems",
      "plural": true,
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "path",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "code",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "message",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "severity",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "updatedAt",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "webUrl",
      "storageKey": null
    }
  ],
  "type": "TarvelPage",
  "abstractKey": null
};
})();

(node as any).hash = "e0540d6af04ffd5607696fe384cad394";

export default node;
