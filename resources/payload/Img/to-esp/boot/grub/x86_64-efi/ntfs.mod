Keelview sample payload: placeholder boot loader module "ntfs.mod".
