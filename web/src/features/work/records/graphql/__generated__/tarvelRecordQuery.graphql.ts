/**
 * @generated SignedSource<<66874c47d789f292aae659c73b6f3550>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelRecordQuery$variables = {
  id: string;
};
export type tarvelRecordQuery$data = {
  readonly node: {
    readonly __typename: "DatatableRow";
    readonly datatable: {
      readonly id: string;
      readonly name: string | null | undefined;
    } | null | undefined;
    readonly datatableId: string | null | undefined;
    readonly discussionReplies: ReadonlyArray<{
      readonly authorName: string | null | undefined;
      readonly createdAt: string;
      readonly id: string;
      readonly text: string;
    }> | null | undefined;
    readonly discussionRootId: string | null | undefined;
    readonly editForm: {
      readonly fields: ReadonlyArray<{
        readonly columnId: string;
        readonly columnType: string;
        readonly name: string;
        readonly options: ReadonlyArray<string> | null | undefined;
        readonly required: boolean;
        readonly value: unknown | null | undefined;
      }>;
      readonly record: {
        readonly id: string;
        readonly revision: number;
        readonly title: string | null | undefined;
      };
      readonly recordTypeId: string;
    } | null | undefined;
    readonly fields: ReadonlyArray<{
      readonly columnId: string;
      readonly columnType: string;
      readonly display: string | null | undefined;
      readonly fieldKey: string | null | undefined;
      readonly name: string;
      readonly readable: boolean;
      readonly roles: ReadonlyArray<string>;
      readonly targetUrl: string | null | undefined;
    }> | null | undefined;
    readonly id: string;
    readonly recordType: {
      readonly freshness: {
        readonly label: string;
        readonly state: string;
      } | null | undefined;
      readonly id: string;
      readonly keptBy: string;
      readonly key: string;
      readonly plural: string;
      readonly singular: string;
    } | null | undefined;
    readonly recordViewRevisionId: string | null | undefined;
    readonly reverseRelations: ReadonlyArray<{
      readonly datatableName: string;
      readonly fieldName: string;
      readonly rowId: string;
      readonly targetUrl: string | null | undefined;
      readonly title: string | null | undefined;
    }> | null | undefined;
    readonly tarvelName: string | null | undefined;
    readonly title: string | null | undefined;
    readonly webUrl: string | null | undefined;
  } | {
    // This will never be '%other', but we need some
    // value in case none of the concrete values match.
    readonly __typename: "%other";
  } | null | undefined;
};
export type tarvelRecordQuery = {
  response: tarvelRecordQuery$data;
  variables: tarvelRecordQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  }
],
v1 = [
  {
    "kind": "Variable",
    "name": "id",
    "variableName": "id"
  }
],
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "__typename",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "webUrl",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "tarvelName",
  "storageKey": null
},
v7 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "datatableId",
  "storageKey": null
},
v8 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "name",
  "storageKey": null
},
v9 = {
  "alias": null,
  "args": null,
  "concreteType": "Datatable",
  "kind": "LinkedField",
  "name": "datatable",
  "plural": false,
  "selections": [
    (v3/*:: as any*/),
    (v8/*:: as any*/)
  ],
  "storageKey": null
},
v10 = {
  "alias": null,
  "args": null,
  "concreteType": "RecordPageType",
  "kind": "LinkedField",
  "name": "recordType",
  "plural": false,
  "selections": [
    (v3/*:: as any*/),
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
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "keptBy",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "RecordPageFreshness",
      "kind": "LinkedField",
      "name": "freshness",
      "plural": false,
      "selections": [
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "state",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "label",
          "storageKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "storageKey": null
},
v11 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "columnId",
  "storageKey": null
},
v12 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "columnType",
  "storageKey": null
},
v13 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "targetUrl",
  "storageKey": null
},
v14 = {
  "alias": null,
  "args": null,
  "concreteType": "RecordPageField",
  "kind": "LinkedField",
  "name": "fields",
  "plural": true,
  "selections": [
    (v11/*:: as any*/),
    (v8/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "fieldKey",
      "storageKey": null
    },
    (v12/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "roles",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "display",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "readable",
      "storageKey": null
    },
    (v13/*:: as any*/)
  ],
  "storageKey": null
},
v15 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "discussionRootId",
  "storageKey": null
},
v16 = {
  "alias": null,
  "args": null,
  "concreteType": "RecordPageReply",
  "kind": "LinkedField",
  "name": "discussionReplies",
  "plural": true,
  "selections": [
    (v3/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "authorName",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "text",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "createdAt",
      "storageKey": null
    }
  ],
  "storageKey": null
},
v17 = {
  "alias": null,
  "args": null,
  "concreteType": "RecordPageRelation",
  "kind": "LinkedField",
  "name": "reverseRelations",
  "plural": true,
  "selections": [
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "rowId",
      "storageKey": null
    },
    (v4/*:: as any*/),
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "datatableName",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "fieldName",
      "storageKey": null
    },
    (v13/*:: as any*/)
  ],
  "storageKey": null
},
v18 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "recordViewRevisionId",
  "storageKey": null
},
v19 = {
  "alias": null,
  "args": null,
  "concreteType": "RecordPageEditForm",
  "kind": "LinkedField",
  "name": "editForm",
  "plural": false,
  "selections": [
    {
      "alias": null,
      "args": null,
      "kind": "ScalarField",
      "name": "recordTypeId",
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "RecordPageFormRecord",
      "kind": "LinkedField",
      "name": "record",
      "plural": false,
      "selections": [
        (v3/*:: as any*/),
        (v4/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "revision",
          "storageKey": null
        }
      ],
      "storageKey": null
    },
    {
      "alias": null,
      "args": null,
      "concreteType": "RecordPageFormField",
      "kind": "LinkedField",
      "name": "fields",
      "plural": true,
      "selections": [
        (v11/*:: as any*/),
        (v8/*:: as any*/),
        (v12/*:: as any*/),
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "required",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "value",
          "storageKey": null
        },
        {
          "alias": null,
          "args": null,
          "kind": "ScalarField",
          "name": "options",
          "storageKey": null
        }
      ],
      "storageKey": null
    }
  ],
  "storageKey": null
};
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelRecordQuery",
    "selections": [
      {
        "alias": null,
        "args": (v1/*:: as any*/),
        "concreteType": null,
        "kind": "LinkedField",
        "name": "node",
        "plural": false,
        "selections": [
          (v2/*:: as any*/),
          {
            "kind": "InlineFragment",
            "selections": [
              (v3/*:: as any*/),
              (v4/*:: as any*/),
              (v5/*:: as any*/),
              (v6/*:: as any*/),
              (v7/*:: as any*/),
              (v9/*:: as any*/),
              (v10/*:: as any*/),
              (v14/*:: as any*/),
              (v15/*:: as any*/),
              (v16/*:: as any*/),
              (v17/*:: as any*/),
              (v18/*:: as any*/),
              (v19/*:: as any*/)
            ],
            "type": "DatatableRow",
            "abstractKey": null
          }
        ],
        "storageKey": null
      }
    ],
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelRecordQuery",
    "selections": [
      {
        "alias": null,
        "args": (v1/*:: as any*/),
        "concreteType": null,
        "kind": "LinkedField",
        "name": "node",
        "plural": false,
        "selections": [
          (v2/*:: as any*/),
          (v3/*:: as any*/),
          {
            "kind": "InlineFragment",
            "selections": [
              (v4/*:: as any*/),
              (v5/*:: as any*/),
              (v6/*:: as any*/),
              (v7/*:: as any*/),
              (v9/*:: as any*/),
              (v10/*:: as any*/),
              (v14/*:: as any*/),
              (v15/*:: as any*/),
              (v16/*:: as any*/),
              (v17/*:: as any*/),
              (v18/*:: as any*/),
              (v19/*:: as any*/)
            ],
            "type": "DatatableRow",
            "abstractKey": null
          }
        ],
        "storageKey": null
      }
    ]
  },
  "params": {
    "cacheID": "82e8209dcfe5440ffe26d44b27324f0a",
    "id": null,
    "metadata": {},
    "name": "tarvelRecordQuery",
    "operationKind": "query",
    "text": "query tarvelRecordQuery(\n  $id: ID!\n) {\n  node(id: $id) {\n    __typename\n    ... on DatatableRow {\n      id\n      title\n      webUrl\n      tarvelName\n      datatableId\n      datatable {\n        id\n        name\n      }\n      recordType {\n        id\n        key\n        singular\n        plural\n        keptBy\n        freshness {\n          state\n          label\n        }\n      }\n      fields {\n        columnId\n        name\n        fieldKey\n        columnType\n        roles\n        display\n        readable\n        targetUrl\n      }\n      discussionRootId\n      discussionReplies {\n        id\n        authorName\n        text\n        createdAt\n      }\n      reverseRelations {\n        rowId\n        title\n        datatableName\n        fieldName\n        targetUrl\n      }\n      recordViewRevisionId\n      editForm {\n        recordTypeId\n        record {\n          id\n          title\n          revision\n        }\n        fields {\n          columnId\n          name\n          columnType\n          required\n          value\n          options\n        }\n      }\n    }\n    id\n  }\n}\n"
  }
};
})();

(node as any).hash = "5210d5886f67c7a250facc867c803152";

export default node;
