Keelview sample payload: placeholder boot loader module "search_fs_uuid.mod".
