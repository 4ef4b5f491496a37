Keelview sample payload: placeholder boot loader module "search_fs_file.mod".
